#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/json_codecs.h"
#include "rules/level/level_enums.h"

namespace ovelin::multiplayer {

/// One player of the lobby, as it travels between peers.
struct ConnectedPlayer {
    /// In 16-bit units. What a peer sends beyond this is not shown.
    static constexpr int LongestShownName = 20;

    /// The number of a `rules::CellType`, or whatever number a peer has sent; see `Cell`.
    int CellType = static_cast<int>(rules::CellType::Good);
    std::string Name;
    /// The levels that the player votes for.
    std::vector<std::string> SelectedLevels;
    std::string PeerId;

    /// The cell that stands for the player in the lobby; nothing unless it is `Good` or `Bad`.
    std::optional<rules::CellType> Cell() const;
    std::string ShownName() const;
    bool VotesFor(const std::string& levelName) const {
        return std::ranges::find(SelectedLevels, levelName) != SelectedLevels.end();
    }

    void Fields(FieldList& fields);
    bool operator==(const ConnectedPlayer&) const = default;
};

} // namespace ovelin::multiplayer
