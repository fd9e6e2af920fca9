/*
 * Searches for a public match from both ends at once. AttachToView goes online under the public
 * game type, then starts one coroutine that joins listed hosts in turn and another that puts up a
 * notice if the wait grows long. TryConnectToHost and Welcomes share _connectingHostId, which lets
 * an incoming connection be compared with the outgoing attempt.
 */
#include "multiplayer/connect_screens/connect_to_public_match_screen.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "foundation/async/global_runner.h"
#include "foundation/localization/localization_behaviour.h"

namespace ovelin::multiplayer {

namespace {

constexpr const char* LobbyName = "Open game";
constexpr float ConnectionTimeout = 10;
constexpr float NoticeSeconds = 15;
constexpr int ShortestPause = 1;
constexpr int LongestPause = 2;

// Local wall-clock time as hours, minutes and seconds, such as 14:05:09, to line up the logs of
// two devices.
std::string TimeOfDay() {
    return fmt::format("{:%T}", fmt::localtime(std::time(nullptr)));
}

} // namespace

ConnectToPublicMatchScreen::ConnectToPublicMatchScreen(
    const std::shared_ptr<const foundation::ViewData>& viewData, std::shared_ptr<Peer> peer,
    std::shared_ptr<MasterServer> masterServer,
    std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
    std::shared_ptr<MultiplayerScope> scope,
    std::shared_ptr<campaign::SwitchOffMultiplayer> switchOffMultiplayer,
    std::shared_ptr<foundation::LocalizationBehaviour> localization)
    : ConnectScreen(viewData, std::move(screenNavigator), std::move(peer),
                    std::move(switchOffMultiplayer), std::move(masterServer), std::move(scope)),
      _localization(std::move(localization)) {}

void ConnectToPublicMatchScreen::AttachToView() {
    GoOnline(MultiplayerScopeType::Public, {LobbyName, std::string(PublicGameType)});
    // Both coroutines run on the global runner and not on the view, so they can outlast this
    // screen and must check its state after they wait.
    foundation::StartCoroutineGlobal(TryConnectToHost());
    foundation::StartCoroutineGlobal(WaitForTimeout());
}

bool ConnectToPublicMatchScreen::Welcomes(const std::string& remoteId) const {
    // An empty optional differs from every string, so with no attempt under way this returns true
    // for anyone. While host A is being tried, a call from B gets false, and only a call from A
    // itself goes on to the hashes.
    if (_connectingHostId != remoteId) return !_connectingHostId;

    const int ownHash = PeerExtensions::HashOfPeerId(_peer->Id());
    const int remoteHash = PeerExtensions::HashOfPeerId(remoteId);
    // Both devices compare the same two numbers from opposite sides. With 7 here and 3 there, this
    // side gets 3 < 7 and accepts, while the other gets 7 < 3 and refuses.
    const bool willBeHost = remoteHash < ownHash;
    LogError("{5}; self: {0}({1}); remote: {2}({3}); will be host - {4}", _peer->Id(), ownHash,
             remoteId, remoteHash, willBeHost, TimeOfDay());
    return willBeHost;
}

Routine ConnectToPublicMatchScreen::TryConnectToHost() {
    while (IsSearching()) {
        const auto list =
            _peer->Client()->GetHostList(HostListSeconds, std::string(PublicGameFilter));
        WAIT(list->Token().WaitHandle());
        // The search may have ended during the wait, and then the list is of no use.
        if (!IsSearching()) co_return;

        for (const std::string& hostId : JoinableHostIds(list->GetResult())) {
            // Set before Join, since the same host may call here while the join is still waiting.
            _connectingHostId = hostId;
            LogError("{}; connecting to {}", TimeOfDay(), hostId);
            WAIT(Join(hostId, ConnectionTimeout));
            // Cleared after each attempt, or Welcomes would go on turning other peers away during
            // the pause.
            _connectingHostId.reset();
            if (!IsSearching()) co_return;
        }
        // Uneven, so that devices which began together fall out of step.
        WAIT(Seconds(static_cast<float>(SharedRandom().Range(ShortestPause, LongestPause + 1))));
    }
}

Routine ConnectToPublicMatchScreen::WaitForTimeout() {
    // Runs once and changes only the text. The search itself carries on after the notice.
    WAIT(Seconds(NoticeSeconds));
    if (!IsDisposed())
        View->StatusLabel->SetText(_localization->Localization()->Connect_NoPublicGames);
}

} // namespace ovelin::multiplayer
