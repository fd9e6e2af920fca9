#pragma once

#include "rules/game/game.h"
#include "support/play/running_game.h"

namespace ovelin::test {

/// The real game, with a way into the match of the level that is open.
class GameInLevel : public RunningGame {
public:
    using RunningGame::RunningGame;

    /// A service of the current match.
    template <class T>
    std::shared_ptr<T> Get() {
        return MatchScope().Resolve<T>();
    }
    rules::IGame& Game() { return *Get<rules::IGame>(); }

    /// The offset from its centre is in world units.
    Vec2 ScreenPointOfSocket(int socketId, Vec2 offset = Vec2(0));
    void TapSocket(int socketId) { Tap(ScreenPointOfSocket(socketId)); }

private:
    Scope& MatchScope();
};

} // namespace ovelin::test
