/*
 * Declares one receiver for two interfaces: touch input reports wrong touches, refusals and moves,
 * while undo asks for its sound and its count. Since one object serves both, moves and undos reach
 * the same counters.
 */
#pragma once

#include <memory>

#include "board/touch/touch_interfaces.h"
#include "rules/game/game_action_history.h"

namespace ovelin::campaign {
class SocialBehaviour;
}
namespace ovelin::foundation {
class OvelinSounds;
}

namespace ovelin::match {

class LevelCounters;
struct MovesCountDownHolder;

/// Turns what touch input and undo report into sound, statistics and achievements.
class MoveFeedback final : public board::ITouchHost, public rules::IUndoListener {
public:
    MoveFeedback(std::shared_ptr<const LevelCounters> counters,
                 std::shared_ptr<const MovesCountDownHolder> countDownHolder,
                 std::shared_ptr<campaign::SocialBehaviour> social,
                 std::shared_ptr<foundation::OvelinSounds> sounds);

    bool HasInGameMenu() const override;
    void OnWrongPlayerTouched() override;
    void OnTouchRefused() override;
    void OnMoveMade() override;

    void PlayUndoSound() override;
    void CountUndo() override;

private:
    // The pointer is to const, so `CountMove` and `CountUndo` must stay const members.
    std::shared_ptr<const LevelCounters> _counters;
    // The countdown is read through the holder at each wrong touch, since it may be null.
    std::shared_ptr<const MovesCountDownHolder> _countDownHolder;
    std::shared_ptr<campaign::SocialBehaviour> _social;
    std::shared_ptr<foundation::OvelinSounds> _sounds;
};

} // namespace ovelin::match
