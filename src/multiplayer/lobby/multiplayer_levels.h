#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace ovelin::multiplayer {

/// The host, and a guest on each of the lobby's three seats.
inline constexpr std::size_t MaxPlayersCount = 4;

/// A board that peers can vote for. A name from the network leads to no file but through this list.
struct MultiplayerLevel {
    std::string_view Name;
    std::size_t PlayersCount;

    std::string ScenePath() const {
        return "Assets/Levels/Multiplayer/" + std::string(Name) + ".scene";
    }
};

inline constexpr std::array<MultiplayerLevel, 3> MultiplayerLevels{
    {{"Duel", 2}, {"Trio", 3}, {"Quartet", 4}}};

/// Null for an unknown name.
inline const MultiplayerLevel* FindMultiplayerLevel(std::string_view name) {
    const auto* found = std::ranges::find(MultiplayerLevels, name, &MultiplayerLevel::Name);
    return found == MultiplayerLevels.end() ? nullptr : found;
}

} // namespace ovelin::multiplayer
