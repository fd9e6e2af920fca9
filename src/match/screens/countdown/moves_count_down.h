#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routines/routine.h"
#include "engine/scene/handle.h"
#include "foundation/async/composite_disposable.h"
#include "rules/level/level_enums.h"

namespace ovelin::rules {
class GameActionHistory;
class GameEvents;
class IRoundsCounter;
class PlayerChain;
} // namespace ovelin::rules

namespace ovelin::match {

class HintState;
class IMatchProcessView;
class MatchRoot;
class RemainingMovesView;
class UiBullet;

/// Shows what is left of a level's limit as a strip of bullets: one for each round of a battle, or
/// for each action of a puzzle. It enforces nothing, and in a level without a limit shows nothing.
class MovesCountDown final : public Shared, public IDisposable {
public:
    /// Throws `ArgumentOutOfRangeError` for a limited level that is neither battle nor puzzle.
    MovesCountDown(const std::shared_ptr<IMatchProcessView>& matchProcessView,
                   std::shared_ptr<rules::IRoundsCounter> roundCounter,
                   const std::shared_ptr<MatchRoot>& matchRoot,
                   std::shared_ptr<rules::PlayerChain> playerChain,
                   const std::shared_ptr<rules::GameEvents>& gameEvents,
                   const std::shared_ptr<rules::GameActionHistory>& history,
                   std::shared_ptr<HintState> hintState);
    ~MovesCountDown() override { _lifetime.Dispose(); }

    /// Flashes the strip, if it was the rounds that ran out.
    void TryHighlightAsLoose();
    /// Pulses the current player's bullet of this round, if there is one and no pulse is running.
    void BlinkCurrentBullet();

    void Dispose() override { _lifetime.Dispose(); }

private:
    struct BulletKey {
        /// `AnyPlayer` in a strip of actions.
        int PlayerId;
        /// The number of the round or action, from 1.
        int Round;

        bool operator==(const BulletKey&) const = default;
    };
    struct Bullet {
        BulletKey Key;
        Handle<UiBullet> View;
    };

    static constexpr int AnyPlayer = -1;

    void CreateBulletsByActions(int actionsLimit);
    void CreateBulletsByRounds(rules::GameMode gameMode);
    void AddBullet(BulletKey key, rules::CellType cellType);
    void InvalidateBullets() const;
    Routine Blink(Handle<UiBullet> bullet);

    Handle<RemainingMovesView> _remainingMovesView;
    std::shared_ptr<rules::IRoundsCounter> _roundCounter;
    std::shared_ptr<rules::PlayerChain> _playerChain;
    std::shared_ptr<HintState> _hintState;
    int _roundsLimit;
    bool _countsActions;
    /// From left to right.
    std::vector<Bullet> _bullets;
    foundation::CompositeDisposable _lifetime;
    bool _isBlinking = false;
};

/// Hands the in-game menu's countdown to the rest of the match.
struct MovesCountDownHolder {
    /// Null until the menu has its view.
    std::shared_ptr<match::MovesCountDown> MovesCountDown;
};

struct MovesCountDownFactory : std::function<std::shared_ptr<MovesCountDown>()> {
    using function::function;
};

} // namespace ovelin::match
