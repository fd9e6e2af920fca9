/*
 * Passes touch and undo events on to the counters, achievements, countdown and sounds. It keeps no
 * state of its own beyond these shared services, and each event is forwarded to one of them.
 */
#include "match/moves/move_feedback.h"

#include "campaign/social/social_behaviour.h"
#include "engine/scene/world.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "match/level_counters.h"
#include "match/screens/countdown/moves_count_down.h"
#include "match/screens/in_game/in_game_menu_view.h"

namespace ovelin::match {

MoveFeedback::MoveFeedback(std::shared_ptr<const LevelCounters> counters,
                           std::shared_ptr<const MovesCountDownHolder> countDownHolder,
                           std::shared_ptr<campaign::SocialBehaviour> social,
                           std::shared_ptr<foundation::OvelinSounds> sounds)
    : _counters(std::move(counters)),
      _countDownHolder(std::move(countDownHolder)),
      _social(std::move(social)),
      _sounds(std::move(sounds)) {}

bool MoveFeedback::HasInGameMenu() const {
    // Looked up in the scenes at each call, so the answer follows the menu as it comes and goes.
    return World::Current().GetScenes().FindComponent<InGameMenuView>() != nullptr;
}

void MoveFeedback::OnWrongPlayerTouched() {
    // The holder may have no countdown, and then a wrong touch gives no blink.
    if (const auto& countDown = _countDownHolder->MovesCountDown) countDown->BlinkCurrentBullet();
}

void MoveFeedback::OnTouchRefused() {
    _social->IncrementAchievement(&campaign::OvelinAchievementsList::GetRefused10Times);
}

void MoveFeedback::OnMoveMade() {
    _counters->CountMove();
}

void MoveFeedback::PlayUndoSound() {
    _sounds->Play("Undo Move");
}

void MoveFeedback::CountUndo() {
    _counters->CountUndo();
}

} // namespace ovelin::match
