/*
 * Builds one chain that waits, shows the level's goal in a bubble at the mode button, and then
 * allows play.
 */
#include "tutorial/scripts/show_match_goal_event.h"

#include "match/match_root.h"
#include "match/screens/in_game/in_game_menu.h"
#include "tutorial/scripts/vocabulary.h"

namespace ovelin::tutorial {

// The goal is captured by value, so the text can still be made without the match root; the
// localization comes in with each call.
ShowMatchGoalEvent::ShowMatchGoalEvent(const ChainBuilderFactory& newChain,
                                       const match::MatchRoot& matchRoot)
    : _description([goal = matchRoot.GameGoal()](const Text& localization) {
          return match::GetModeDescriptionText(localization, goal);
      }) {
    _chains.push_back(newChain()
                          .PerformOnStart()
                          .Wait(FirstWait)
                          .ShowGameMenuDialog(ModeButton, TopLeft, {75, 20}, _description)
                          .AllowPlay()
                          .Build());
}

} // namespace ovelin::tutorial
