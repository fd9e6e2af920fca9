#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "multiplayer/messages/network_message.h"
#include "rules/game/game.h"
#include "support/network/test_network.h"
#include "support/play/running_game.h"

namespace ovelin::test {

/// A whole game at its main menu, on a machine of its own name.
class Friend : public RunningGame {
public:
    Friend(const std::string& name, int seed, const Endpoint& master, PlaySettings settings);

    /// A frozen game says nothing, as after a crash.
    bool IsFrozen = false;

    /// These make its world the current one.
    template <class T>
    std::shared_ptr<T> Get() {
        (*this)->MakeCurrent();
        return Resolve<T>();
    }
    void Send(multiplayer::NetworkMessageType type, const foundation::TypedObject& data);

    std::string Id();
    std::string Pin();
    bool Shows(const std::string& text);
    bool IsInLobby();
    bool IsInMatch();
    /// The names on the three seats, with "#" after a locked one.
    std::vector<std::string> Seats();

    /// These need a match.
    rules::IGame& Game();
    std::string Board() { return Game().Field().GetState(); }
    bool IsToMove();
    /// The move that it would make: the first division, or else the first of any kind.
    rules::GameAction FavouriteMove();
    void Make(const rules::GameAction& move);

private:
    Scope& MatchScope();
};

/// Several games and a master server, which talk over loopback and keep the same simulated time.
class Friends {
public:
    /// The names are Ann, Bob, Cat, Dan and Eve. With `loss`, all goes through a relay that drops
    /// that share of the datagrams.
    explicit Friends(int count, float loss = 0,
                     const PlaySettings& settings = {.Size = {320, 180}});

    Friend& operator[](std::size_t index) { return _games.at(index); }
    TestNetwork& Network() { return _network; }
    /// Those that are not frozen.
    std::vector<Friend*> Running();

    void Step();
    void StepSeconds(float seconds);
    /// Throws after `limit` simulated seconds.
    void StepUntil(const std::function<bool()>& isDone, float limit = 60);
    void AwaitAll(const std::function<bool(Friend&)>& isDone, float limit = 60);
    void AwaitText(Friend& game, const std::string& text, float limit = 60);
    /// Waits until the button can be pressed, while the others play on.
    void Tap(Friend& game, const std::string& button);
    void TapOnAll(const std::string& button);

    /// From the main menu to the screen behind the button "Private" or "Public".
    void GoOnline(Friend& game, const std::string& button);
    void EnterPin(Friend& game, const std::string& pin);
    /// The first `count` meet in the lobby of the first.
    void Gather(std::size_t count);
    void StartMatch(const std::string& level);

    /// Waits until every board has come to rest in the same state, and gives who is to move; null
    /// when the game is over.
    Friend* AwaitTurn();
    void PlayToTheEnd();

private:
    TestNetwork _network;
    double _time = 0;
    std::deque<Friend> _games;
};

} // namespace ovelin::test
