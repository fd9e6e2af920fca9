/*
 * Builds the configuration of a peer and refuses a game version or an id that is empty or too
 * long.
 */
#include "multiplayer/peers/peer_config.h"

#include "multiplayer/peers/contracts/protocol.h"
#include "multiplayer/peers/tools/validate.h"

namespace ovelin::multiplayer {

PeerConfig::PeerConfig(std::string gameVersion, const Endpoint& masterServerEndpoint,
                       std::optional<std::uint16_t> port, std::string preferedId)
    : GameVersion(std::move(gameVersion)),
      MasterServerEndpoint(masterServerEndpoint),
      Port(port),
      PreferedId(std::move(preferedId)) {
    // The members are checked, not the parameters, because the strings have been moved out of
    // those by now.
    Validate::ArgumentLength("gameVersion", GameVersion, MaxGameVersionLength, false);
    Validate::ArgumentLength("preferedId", PreferedId, MaxPeerIdLength, false);
}

} // namespace ovelin::multiplayer
