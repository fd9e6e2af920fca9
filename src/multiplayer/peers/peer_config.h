#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/endpoint.h"

namespace ovelin::multiplayer {

/// What every host and client is built from.
struct PeerConfig {
    /// Throws `std::invalid_argument` for a version or id that is empty or too long.
    PeerConfig(std::string gameVersion, const Endpoint& masterServerEndpoint,
               std::optional<std::uint16_t> port, std::string preferedId);

    /// Only peers of one version find each other.
    std::string GameVersion;
    Endpoint MasterServerEndpoint;
    /// The local port; without one, any that is free.
    std::optional<std::uint16_t> Port;
    std::string PreferedId;
};

} // namespace ovelin::multiplayer
