#pragma once

#include <memory>
#include <optional>

#include "engine/core/disposable.h"
#include "engine/core/memory/shared.h"
#include "engine/core/routines/routine.h"
#include "engine/net/endpoint.h"
#include "engine/net/name_lookup.h"
#include "multiplayer/peers/quil_host.h"

namespace ovelin::multiplayer {

class Peer;

struct MasterServerSettings {
    /// Without one there is no multiplayer.
    std::optional<ServerAddress> Address;
};

/// Finds the master server, and keeps this device's host on its list.
class MasterServer final : public Shared, public IDisposable {
public:
    MasterServer(std::shared_ptr<Peer> peer, std::shared_ptr<const MasterServerSettings> settings)
        : _peer(std::move(peer)), _settings(std::move(settings)) {}

    /// Looks its name up anew, which may take a while. Without an address it does nothing.
    Routine LookUp();
    /// Whether the last lookup found it. That does not say that it answers.
    bool CheckConnection() const;
    /// Both throw the error of the last lookup, and `InvalidOperationError` before the first.
    IpAddress GetIpAddress() const;
    Endpoint GetEndpoint() const;

    /// Registers the peer's host again and again, for as long as there is one.
    /// Throws `InvalidOperationError` unless `UnregisterHost` has ended the last registration.
    void RegisterHost(const QuilHost::HostParameters& hostParameters);
    void UnregisterHost();
    void Dispose() override { UnregisterHost(); }

private:
    Routine RegisterOrProlongateHost(QuilHost::HostParameters hostParameters);

    std::shared_ptr<Peer> _peer;
    std::shared_ptr<const MasterServerSettings> _settings;
    std::optional<NameLookup> _lastLookup;
    bool _needKeepAlive = false;
    RoutineHandle _keepAlive;
    /// What the keep-alive waits for, which stopping it must give up, or the peer would wait on.
    WaitTokenSourcePtr<HostRegistrationResponse> _registration;
};

} // namespace ovelin::multiplayer
