#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/loading/scene_loader.h"
#include "engine/ui/widgets/button.h"
#include "foundation/screens/screen_navigator.h"
#include "foundation/screens/view_model.h"
#include "multiplayer/connection/master_server.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby_screen/lobby_screen.h"
#include "multiplayer/peers/quil_client.h"

namespace ovelin::multiplayer {

/// What both ways into a lobby share. The device is host and client at once, and whichever of the
/// two first gets company stays; the other is dropped, and the lobby opens.
template <class TView>
class ConnectScreen : public foundation::ViewModel<TView>,
                      public HostConnectionFollower,
                      public ClientConnectionFollower {
public:
    ConnectScreen(const std::shared_ptr<const foundation::ViewData>& viewData,
                  std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
                  std::shared_ptr<Peer> peer,
                  std::shared_ptr<campaign::SwitchOffMultiplayer> switchOffMultiplayer,
                  std::shared_ptr<MasterServer> masterServer,
                  std::shared_ptr<MultiplayerScope> scope)
        : foundation::ViewModel<TView>(viewData),
          _peer(std::move(peer)),
          _screenNavigator(std::move(screenNavigator)),
          _switchOffMultiplayer(std::move(switchOffMultiplayer)),
          _masterServer(std::move(masterServer)),
          _scope(std::move(scope)) {}

    bool NeedCurtain() const final { return true; }

    bool CanPlayerConnect(QuilHost& /*host*/, const IRemotePlayer& remotePlayer) final {
        return _peer->IsHost() && !this->IsDisposed() && Welcomes(remotePlayer.GetId());
    }

    void OnPlayerConnected(QuilHost& /*host*/, const IRemotePlayer& /*remotePlayer*/) final {
        _peer->StopClient();
        OpenLobby();
    }

    void OnConnectionApproved() final {
        _peer->StopHost();
        OpenLobby();
    }

protected:
    /// For how many seconds the master server's answers are gathered.
    static constexpr float HostListSeconds = 2;

    /// Settles which of two devices that are joining each other stays host.
    virtual bool Welcomes(const std::string& remoteId) const = 0;

    /// Opens the host and the client, and lists the host under these parameters.
    void GoOnline(MultiplayerScopeType scope, const QuilHost::HostParameters& hostParameters) {
        // First, so that there is a way out even if no port can be opened.
        this->BindClick(*this->View->BackButton, [this] {
            (*_switchOffMultiplayer)();
            _screenNavigator->NavigateBack();
        });
        _scope->Value = scope;
        _peer->StartHost();
        _peer->StartClient();
        this->_lifetime.Add(_peer->AddHostConnectionHandler(Share(*this)));
        this->_lifetime.Add(_peer->AddClientConnectionHandler(Share(*this)));
        _masterServer->RegisterHost(hostParameters);
    }

    /// What a routine asks after every wait.
    bool IsSearching() const { return !this->IsDisposed() && _peer->Client(); }

    /// Those of an answer that are open, and not this device.
    std::vector<std::string> JoinableHostIds(const std::optional<HostListResponse>& answer) const {
        std::vector<std::string> ids;
        if (!answer) return ids;
        for (const HostListResponse::Host& host : answer->Hosts) {
            if (!host.IsPasswordProtected && host.HostId != _peer->Id()) ids.push_back(host.HostId);
        }
        return ids;
    }

    /// Ends when the attempt has failed or the lobby has opened.
    Routine Join(std::string hostId, float timeout) {
        const std::shared_ptr<QuilClient> client = _peer->Client();
        WAIT(client->RequestConnectionToHost(timeout, hostId, "")->Token().WaitHandle());
        client->CleanUpConnectionTokens();
    }

    std::shared_ptr<Peer> _peer;

private:
    void OpenLobby() {
        _screenNavigator->template NavigateTo<LobbyScreen>(
            foundation::ScreenNavigator::Mode::DestroyPrevious);
    }

    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    std::shared_ptr<campaign::SwitchOffMultiplayer> _switchOffMultiplayer;
    std::shared_ptr<MasterServer> _masterServer;
    std::shared_ptr<MultiplayerScope> _scope;
};

} // namespace ovelin::multiplayer
