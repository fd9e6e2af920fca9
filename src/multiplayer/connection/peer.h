#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/container/initializable.h"
#include "engine/core/disposable.h"
#include "engine/core/memory/shared.h"
#include "engine/core/routines/routine.h"
#include "multiplayer/connection/composite_connection_handlers.h"

namespace ovelin::multiplayer {

class QuilClient;
class QuilPeer;

struct HostFactory : std::function<std::shared_ptr<QuilHost>()> {
    using function::function;
};

struct ClientFactory : std::function<std::shared_ptr<QuilClient>()> {
    using function::function;
};

/// This device on the network: a host, a client, both while it looks for company, or neither, in
/// which case no socket is open. It updates them once a frame, the host first.
class Peer final : public Shared, public IInitializable, public IDisposable {
public:
    Peer(std::shared_ptr<HostFactory> hostFactory, std::shared_ptr<ClientFactory> clientFactory,
         std::shared_ptr<CompositeHostConnectionHandler> compositeHostConnectionHandler,
         std::shared_ptr<CompositeClientConnectionHandler> compositeClientConnectionHandler);

    void Initialize() override;

    /// Null when there is none.
    const std::shared_ptr<QuilHost>& Host() const { return _host; }
    const std::shared_ptr<QuilClient>& Client() const { return _client; }
    bool IsHost() const { return _host != nullptr; }
    bool IsActive() const { return _host || _client; }

    /// These are the host's, or else the client's. They throw `InvalidOperationError` unless
    /// `IsActive`.
    const std::string& Id() const;
    INetworkMessageSender& Sender() const;
    std::vector<std::string> OtherPeerIds() const;

    /// Whether this device is a client, and that is its host.
    bool IsOwnHost(const std::string& peerId) const;

    void StartHost();
    void StartClient();
    void StopClient();
    /// Also takes the host off the master server's list.
    void StopHost();
    void Disconnect();

    /// The strategy hears of connections until the result is disposed.
    [[nodiscard]] DisposablePtr AddClientConnectionHandler(
        std::shared_ptr<IClientConnectionHandlingStrategy> strategy);
    [[nodiscard]] DisposablePtr AddHostConnectionHandler(
        std::shared_ptr<IHostConnectionHandlingStrategy> strategy);

    /// Says farewell, so that nobody waits for a game that has quit.
    void Dispose() override;

private:
    QuilPeer& ActivePeer() const;
    Routine PushNetwork();

    std::shared_ptr<HostFactory> _hostFactory;
    std::shared_ptr<ClientFactory> _clientFactory;
    std::shared_ptr<CompositeHostConnectionHandler> _compositeHostConnectionHandler;
    std::shared_ptr<CompositeClientConnectionHandler> _compositeClientConnectionHandler;
    std::shared_ptr<QuilHost> _host;
    std::shared_ptr<QuilClient> _client;
    RoutineHandle _pump;
};

namespace PeerExtensions {

/// The ids of the other peers, and then this one's.
std::vector<std::string> GetAllPeers(const Peer& peer);

/// The same on every device, unlike `std::hash`.
int HashOfPeerId(std::string_view peerId);

} // namespace PeerExtensions

} // namespace ovelin::multiplayer
