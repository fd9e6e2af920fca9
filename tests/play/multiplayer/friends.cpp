/*
 * Runs several complete games side by side in one process and plays them as people would, by
 * reading texts and tapping buttons and sockets. Friend adds shortcuts into the lobby and match of
 * one game, while Friends owns the network and the games and moves them on together. Waits for a
 * condition end up in StepUntil, which calls Step until the condition holds or the simulated time
 * runs out. As the worlds share a process, Friend::Get makes its own world current before it
 * resolves anything.
 */
#include "play/multiplayer/friends.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "campaign/loading/scene_loader.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/async/enumerator_lock.h"
#include "foundation/cameras/camera_handles.h"
#include "multiplayer/connection/master_server.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/connection/private_host_pin.h"
#include "multiplayer/lobby_screen/lobby_screen_view.h"
#include "rules/field/game_field.h"

namespace ovelin::test {

using namespace multiplayer;

namespace {

PlaySettings WithMasterServer(PlaySettings settings, const Endpoint& master) {
    // Settings that bring their own Replace hook are passed on as they are, so the master address
    // is not registered for them.
    if (settings.Replace) return settings;
    // The endpoint is captured by value, because the hook is stored in the settings and may run
    // after the caller's reference has ended.
    settings.Replace = [master](ContainerBuilder& builder) {
        const ServerAddress address{master.Address.ToString(), master.Port};
        builder.RegisterInstance(
            std::make_shared<MasterServerSettings>(MasterServerSettings{address}));
    };
    return settings;
}

} // namespace

Friend::Friend(const std::string& name, int seed, const Endpoint& master, PlaySettings settings)
    : RunningGame(WithMasterServer(std::move(settings), master)) {
    World& world = **this;
    // Seed and device name are set before FinishLoading, so that the loading frames below already
    // see them.
    world.GetRandom().Seed(seed);
    world.Get<Device>().Name = name;
    // The public search tells of its progress at the level of errors.
    world.LogSink = [keep = world.LogSink](LogLevel level, std::string_view message) {
        const auto has = [&](const char* part) {
            return message.find(part) != std::string_view::npos;
        };
        // Messages with one of these parts are lowered to warnings and the rest keep their level.
        // Tests can then treat any error as a fault, and a meeting test uses the warnings to tell
        // when a game is about to join.
        keep(has("; connecting to ") || has("; will be host - ") ? LogLevel::Warning : level,
             message);
    };
    FinishLoading();
}

void Friend::Send(NetworkMessageType type, const foundation::TypedObject& data) {
    (*Get<SendNetworkMessage>())(type, data);
}

std::string Friend::Id() {
    return Get<Peer>()->Id();
}

std::string Friend::Pin() {
    return std::to_string(Get<PrivateHostPin>()->Value());
}

bool Friend::Shows(const std::string& text) {
    // Compares whole texts, so "Bob" is not found in "Bobby".
    return std::ranges::count(ShownTexts(), text) > 0;
}

bool Friend::IsInLobby() {
    // The view can already exist while the scene change is still running, so both conditions are
    // needed.
    return (*this)->GetScenes().FindComponent<LobbyScreenView>() &&
           !Get<campaign::SceneLoader>()->IsLoading();
}

bool Friend::IsInMatch() {
    return LoadedScene().starts_with("Assets/Levels/Multiplayer/") &&
           !Get<campaign::SceneLoader>()->IsLoading();
}

std::vector<std::string> Friend::Seats() {
    std::vector<std::string> seats;
    for (const auto* seat : (*this)->GetScenes().FindComponents<PlayerPlaceView>()) {
        // An empty open seat gives "", an empty locked one "#", and a locked one with a name
        // "Bob#".
        seats.push_back(seat->NameLabel->GetText() + (seat->IsLocked ? "#" : ""));
    }
    return seats;
}

rules::IGame& Friend::Game() {
    // The pointer from Resolve is dropped at once, so the reference relies on the match keeping
    // its game alive. Do not hold it beyond the match.
    return *MatchScope().Resolve<rules::IGame>();
}

bool Friend::IsToMove() {
    // The current player is local only in the game whose turn it is. A taken lock means that
    // something is still in progress there, so a tap would come too early.
    return !Game().IsOver() && Game().Field().CurrentPlayer().IsLocal() &&
           !MatchScope().Resolve<foundation::EnumeratorLock>()->IsTaken();
}

rules::GameAction Friend::FavouriteMove() {
    const auto moves = Game().Field().CurrentPlayer().PossibleActions();
    const auto division =
        std::ranges::find(moves, std::optional(true), &rules::GameAction::Reproduct);
    // Needs at least one possible move, since front() of an empty list is undefined.
    return division == moves.end() ? moves.front() : *division;
}

void Friend::Make(const rules::GameAction& move) {
    // Taps the source and then the target, through the match camera, as a player would. A move
    // without a source makes value() throw.
    for (const int socketId : {move.SourceSocketId().value(), move.TargetSocketId()}) {
        const Vec3 center = Game().Field().Sockets().GetSocketView(socketId)->GetCenter();
        Tap(MatchScope().Resolve<foundation::IMatchCamera>()->Camera()->WorldToScreenPoint(center));
    }
}

Scope& Friend::MatchScope() {
    // Finds the match by position: the newest child of the game's scope, and the first child of
    // that one. It must be called only while a match is loaded, as back() needs a child to return.
    return *Get<Scope>()->Children().back()->Children().at(0);
}

Friends::Friends(int count, float loss, const PlaySettings& settings) {
    const std::array names{"Ann", "Bob", "Cat", "Dan", "Eve"};
    _network.Relay().SetLoss(loss);
    // With loss, the games are told the relay's address instead of the master's, so their traffic
    // passes through the relay without their knowing.
    const Endpoint master = loss > 0 ? _network.Relay().MasterStandIn() : _network.MasterEndpoint();
    // The index is also the seed, so the games differ from each other but repeat from run to run.
    // Each constructor loads its game up to the menu before the next begins, and a sixth game
    // makes names.at throw.
    for (int i = 0; i < count; ++i)
        _games.emplace_back(names.at(_games.size()), i, master, settings);
}

std::vector<Friend*> Friends::Running() {
    // The pointers stay valid because a deque does not move its elements when it grows at the end.
    // The list itself is a snapshot and does not follow later changes of IsFrozen.
    std::vector<Friend*> running;
    for (Friend& game : _games) {
        if (!game.IsFrozen) running.push_back(&game);
    }
    return running;
}

void Friends::Step() {
    // Every running game takes one frame before the network moves on to the new time. A frozen
    // game is skipped while time goes on, so the others experience its silence and can time out.
    for (Friend* game : Running()) game->Step();
    _time += TestWorld::FrameTime;
    _network.Update(_time);
}

void Friends::StepSeconds(float seconds) {
    for (const double end = _time + seconds; _time < end;) Step();
}

void Friends::StepUntil(const std::function<bool()>& isDone, float limit) {
    // The condition is tested before the first step, so one that already holds costs no time. The
    // clock is looked at only while it does not hold.
    for (const double end = _time + limit; !isDone(); Step()) {
        if (_time < end) continue;
        std::string screens;
        // Adds one line of shown texts for each running game, so that a timeout tells where each
        // of them was stuck.
        for (Friend* game : Running()) {
            screens += '\n';
            for (const std::string& text : game->ShownTexts()) screens += text + " | ";
        }
        throw std::runtime_error(fmt::format("Still waiting after {} s, at:{}", limit, screens));
    }
}

void Friends::AwaitAll(const std::function<bool(Friend&)>& isDone, float limit) {
    StepUntil(
        [&] { return std::ranges::all_of(Running(), [&](Friend* game) { return isDone(*game); }); },
        limit);
}

void Friends::AwaitText(Friend& game, const std::string& text, float limit) {
    StepUntil([&] { return game.Shows(text); }, limit);
}

void Friends::Tap(Friend& game, const std::string& button) {
    StepUntil([&] { return game.CanTap(button); });
    game.TapButton(button);
}

void Friends::TapOnAll(const std::string& button) {
    for (Friend* game : Running()) Tap(*game, button);
}

void Friends::GoOnline(Friend& game, const std::string& button) {
    // The three buttons lie on successive screens, and each Tap waits for its own to appear.
    for (const std::string& next : {std::string("Multiplayer"), std::string("TryAgain"), button})
        Tap(game, next);
    // Gather reads the PIN straight after this, so the peer has to be active on return.
    StepUntil([&] { return game.Get<Peer>()->IsActive(); });
}

void Friends::EnterPin(Friend& game, const std::string& pin) {
    // The tap gives the field the focus for typing. No button follows, because a complete PIN
    // starts the attempt by itself.
    Tap(game, "FriendsPin");
    game.Type(pin);
}

void Friends::Gather(std::size_t count) {
    // The host goes first, since a guest needs its PIN. Guests then come one at a time, which
    // fills the seats in the order of their indices.
    GoOnline(_games[0], "Private");
    for (std::size_t i = 1; i < count; ++i) {
        Friend& guest = _games[i];
        GoOnline(guest, "Private");
        EnterPin(guest, _games[0].Pin());
        // A lost request or answer fails the attempt, and the player presses the button.
        for (int attempt = 0; attempt < 10 && !guest.IsInLobby(); ++attempt) {
            // Either outcome ends the wait: the guest is in, or the button is back after a
            // failure.
            StepUntil([&] { return guest.IsInLobby() || guest.CanTap("ForceConnect"); });
            if (!guest.IsInLobby()) Tap(guest, "ForceConnect");
        }
        // Both sides must show each other before the next guest comes. If all ten attempts failed,
        // this wait reports it by running out of time.
        StepUntil([&] {
            return _games[0].Shows(guest->Get<Device>().Name) &&
                   guest.Shows(_games[0]->Get<Device>().Name);
        });
    }
}

void Friends::StartMatch(const std::string& level) {
    TapOnAll(level);
    AwaitAll(&Friend::IsInMatch);
}

Friend* Friends::AwaitTurn() {
    Friend* mover = nullptr;
    StepUntil([&] {
        const std::vector<Friend*> games = Running();
        // All games must be over. If only some are, the wait goes on, so the boards of a finished
        // match are not left half updated.
        if (std::ranges::all_of(games, [](Friend* game) { return game->Game().IsOver(); }))
            return true;
        const auto found = std::ranges::find_if(games, &Friend::IsToMove);
        if (found == games.end()) return false;
        const std::string board = (*found)->Board();
        // After a move, one board can be ahead of the others until the message has arrived and
        // been played there. Only equal boards mean that the move has reached everyone.
        if (!std::ranges::all_of(games, [&](Friend* game) { return game->Board() == board; }))
            return false;
        mover = *found;
        return true;
    });
    return mover;
}

void Friends::PlayToTheEnd() {
    // Bounds a match that would otherwise go on for ever; a stall within one turn is caught by the
    // limit in AwaitTurn.
    constexpr int mostMoves = 200;
    for (int move = 0; move < mostMoves; ++move) {
        Friend* mover = AwaitTurn();
        if (!mover) return;
        mover->Make(mover->FavouriteMove());
    }
    throw std::runtime_error("The match does not end");
}

} // namespace ovelin::test
