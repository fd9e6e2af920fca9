/*
 * Owns this device's host and client and drives them from one coroutine that runs until Dispose.
 * The start methods create a side only if it is missing, and the stop methods clear the member
 * before shutting that side down, so repeated calls do no harm. Questions about identity, sending
 * and other peers go through ActivePeer, which prefers the host. Connection handlers live in two
 * composite lists, apart from the host and client, so they can be added before either exists.
 */
#include "multiplayer/connection/peer.h"

#include <cstdint>

#include "engine/core/error.h"
#include "foundation/async/disposable.h"
#include "foundation/async/global_runner.h"
#include "multiplayer/peers/quil_client.h"
#include "multiplayer/peers/quil_host.h"

namespace ovelin::multiplayer {

namespace {

// Callers must name TStrategy, because it cannot be deduced from a pointer to a composite. Once it
// is named, that pointer converts to one to its StrategyList base.
template <class TStrategy>
DisposablePtr AddUntilDisposed(std::shared_ptr<StrategyList<TStrategy>> list,
                               std::shared_ptr<TStrategy> strategy) {
    // Must come before the capture below, which moves the list pointer away.
    list->Add(strategy);
    // Weak, since the strategy is apt to keep the result.
    return foundation::MakeDisposable(
        [list = std::move(list), added = std::weak_ptr(strategy)] { list->Remove(added.lock()); });
}

} // namespace

Peer::Peer(std::shared_ptr<HostFactory> hostFactory, std::shared_ptr<ClientFactory> clientFactory,
           std::shared_ptr<CompositeHostConnectionHandler> compositeHostConnectionHandler,
           std::shared_ptr<CompositeClientConnectionHandler> compositeClientConnectionHandler)
    : _hostFactory(std::move(hostFactory)),
      _clientFactory(std::move(clientFactory)),
      _compositeHostConnectionHandler(std::move(compositeHostConnectionHandler)),
      _compositeClientConnectionHandler(std::move(compositeClientConnectionHandler)) {}

void Peer::Initialize() {
    // Until this runs, a host or client can be created but gets no network updates.
    _pump = foundation::StartCoroutineGlobal(PushNetwork());
}

const std::string& Peer::Id() const {
    return ActivePeer().SelfId();
}

INetworkMessageSender& Peer::Sender() const {
    return ActivePeer().Sender();
}

std::vector<std::string> Peer::OtherPeerIds() const {
    return ActivePeer().OtherPlayersIds();
}

bool Peer::IsOwnHost(const std::string& peerId) const {
    if (_host || !_client) return false;
    // The client's first entry is taken to be its host. With ids H and C in that order, H gives
    // true and C false. An empty list, as before any connection, gives false, and so does a device
    // that has a host of its own.
    const std::vector<std::string> others = _client->OtherPlayersIds();
    return !others.empty() && others.front() == peerId;
}

void Peer::StartHost() {
    if (!_host) _host = (*_hostFactory)();
}

void Peer::StartClient() {
    if (!_client) _client = (*_clientFactory)();
}

void Peer::StopClient() {
    // The member is emptied first, so anything that asks for Client() during Dispose already gets
    // null.
    if (const auto client = std::exchange(_client, nullptr)) client->Dispose();
}

void Peer::StopHost() {
    // Clearing the member also ends the loop in MasterServer that renews the registration, since
    // it runs only while Host() is set.
    const auto host = std::exchange(_host, nullptr);
    if (!host) return;
    // Has to precede Dispose, while the host can still send its removal.
    host->UnregisterHost();
    host->Dispose();
}

void Peer::Disconnect() {
    StopClient();
    StopHost();
}

DisposablePtr Peer::AddClientConnectionHandler(
    std::shared_ptr<IClientConnectionHandlingStrategy> strategy) {
    return AddUntilDisposed<IClientConnectionHandlingStrategy>(_compositeClientConnectionHandler,
                                                               std::move(strategy));
}

DisposablePtr Peer::AddHostConnectionHandler(
    std::shared_ptr<IHostConnectionHandlingStrategy> strategy) {
    return AddUntilDisposed<IHostConnectionHandlingStrategy>(_compositeHostConnectionHandler,
                                                             std::move(strategy));
}

void Peer::Dispose() {
    // Stopped first, so that no further frame update reaches the peers being shut down.
    _pump.Stop();
    Disconnect();
}

QuilPeer& Peer::ActivePeer() const {
    // While a device searches with both, its id and its peers are therefore the host's, and the
    // client's show only when there is no host.
    if (_host) return *_host;
    if (_client) return *_client;
    throw InvalidOperationError("Ни хост ни клиент не зарегестрированы.");
}

Routine Peer::PushNetwork() {
    while (true) {
        if (_host) _host->NetworkUpdate();
        // Tested after the host's update, whose handlers may have stopped the client in this same
        // frame.
        if (_client) _client->NetworkUpdate();
        WAIT(EndOfFrame());
    }
}

std::vector<std::string> PeerExtensions::GetAllPeers(const Peer& peer) {
    std::vector<std::string> ids = peer.OtherPeerIds();
    ids.push_back(peer.Id());
    return ids;
}

// Devices compare these values to settle who hosts, so a change to the algorithm must reach all of
// them together.
int PeerExtensions::HashOfPeerId(std::string_view peerId) {
    // FNV-1a.
    constexpr std::uint32_t offsetBasis = 2166136261;
    constexpr std::uint32_t prime = 16777619;
    std::uint32_t hash = offsetBasis;
    // The cast matters for bytes from 0x80 up: where char is signed they would be extended to 32
    // bits and hash differently. The unsigned product wraps modulo 2^32, as the algorithm expects.
    for (const char byte : peerId) hash = (hash ^ static_cast<std::uint8_t>(byte)) * prime;
    // Hashes of 2^31 or more come out negative. An empty id keeps the offset basis, 2166136261,
    // which becomes -2128831035. Order stays consistent, as both sides convert alike.
    return static_cast<int>(hash);
}

} // namespace ovelin::multiplayer
