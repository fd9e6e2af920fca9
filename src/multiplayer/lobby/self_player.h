#pragma once

#include <memory>

#include "multiplayer/lobby/connected_player.h"

namespace ovelin::multiplayer {

/// The profile of the player at this device.
struct SelfPlayer : ConnectedPlayer {
    static constexpr const char* Key = "SelfPlayerKey";

    /// The stored profile without its votes, or else a new one that is named after the device.
    /// Nothing is stored until it is saved.
    static std::shared_ptr<SelfPlayer> Load();

    /// Also saves.
    void ChangeName(std::string newName);
    void Save() const;
};

} // namespace ovelin::multiplayer
