/*
 * Hands the component types of the match screens to the engine's registry, one call for each group
 * of related types. The types are template arguments, so the list is fixed when the program is
 * built, and a new component of these screens has to be added both here and, through its header,
 * to the includes.
 */
#include "match/screens/screen_components.h"

#include "engine/scene/component_registry.h"
#include "match/screens/abilities/ability_button.h"
#include "match/screens/abilities/cooldown_changer.h"
#include "match/screens/countdown/ui_bullet.h"
#include "match/screens/game_over/chapter_completed_menu.h"
#include "match/screens/game_over/hard_levels_completed_menu.h"
#include "match/screens/game_over/sp_battle_game_over_menu.h"
#include "match/screens/game_over/success_menu.h"
#include "match/screens/in_game/in_game_menu_view.h"
#include "match/screens/in_game/iphone_x_rect_offset_behaviour.h"
#include "match/screens/instructions/instructions_view.h"
#include "match/screens/pause/pause_button.h"
#include "match/screens/pause/sp_pause_menu.h"
#include "match/screens/score/score_item_view.h"

namespace ovelin::match {

void RegisterMatchScreenComponents(ComponentRegistry& registry) {
    // Some types, such as RemainingMovesView, have no header of their own in the list above and
    // come in with another one.
    registry.Register<AbilityButton, CooldownChanger, RemainingMovesView, UiBullet>();
    registry
        .Register<InGameMenuView, HintButton, HintLamp, ModeButton, IphoneXRectOffsetBehaviour>();
    registry.Register<PauseButtonView, SpPauseMenuView>();
    registry.Register<SpBattleGameOverMenuView, SpSuccessGameOverMenuView,
                      SpSuccessPuzzleGameOverMenuView, ChapterCompletedMenuView,
                      HardLevelsCompletedMenuView>();
    registry.Register<ScoreItemView, InstructionsView>();
}

} // namespace ovelin::match
