#include "multiplayer/connection/master_server.h"

#include <utility>

#include "engine/core/error.h"
#include "foundation/async/global_runner.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/peers/tools/local_time.h"

namespace ovelin::multiplayer {

namespace {

constexpr float RenewalSeconds = 5;
/// How long the keep-alive waits for the master server's answer before it asks again. A new host
/// whose first registration was lost is listed soon, not a renewal later.
constexpr float AnswerSeconds = 1;

} // namespace

Routine MasterServer::LookUp() {
    if (!_settings->Address) co_return;
    const NameLookup lookup(_settings->Address->Host);
    WAIT(lookup.WaitHandle());
    _lastLookup = lookup;
}

bool MasterServer::CheckConnection() const {
    try {
        GetIpAddress();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

IpAddress MasterServer::GetIpAddress() const {
    if (!_lastLookup) throw InvalidOperationError("The master server has not been looked up");
    return _lastLookup->Address();
}

Endpoint MasterServer::GetEndpoint() const {
    return {GetIpAddress(), _settings->Address->Port};
}

void MasterServer::RegisterHost(const QuilHost::HostParameters& hostParameters) {
    if (std::exchange(_needKeepAlive, true))
        throw InvalidOperationError("The host is registered already");
    _keepAlive = foundation::StartCoroutineGlobal(RegisterOrProlongateHost(hostParameters));
}

void MasterServer::UnregisterHost() {
    _needKeepAlive = false;
    // Left running, it would renew the next registration under this one's game type.
    _keepAlive.Stop();
    if (_registration) std::exchange(_registration, nullptr)->Cancel();
    if (_peer->Host()) _peer->Host()->UnregisterHost();
}

Routine MasterServer::RegisterOrProlongateHost(QuilHost::HostParameters hostParameters) {
    while (_peer->Host()) {
        _registration = _peer->Host()->RegisterOrProlongateHost(hostParameters);
        for (const float asked = LocalTime::Now();
             _registration->IsLocked() && LocalTime::Now() - asked < AnswerSeconds;) {
            WAIT(NextFrame{});
        }
        if (_registration->HasResult()) {
            WAIT(Seconds(RenewalSeconds));
        } else {
            // So that the peer stops waiting for it too.
            _registration->Cancel();
        }
    }
}

} // namespace ovelin::multiplayer
