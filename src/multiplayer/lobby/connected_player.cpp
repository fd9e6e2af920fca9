/*
 * Turns the raw fields of a lobby player into values fit for display, and names those fields for
 * serialization.
 */
#include "multiplayer/lobby/connected_player.h"

#include "multiplayer/peers/tools/validate.h"

namespace ovelin::multiplayer {

std::optional<rules::CellType> ConnectedPlayer::Cell() const {
    // Compares numbers rather than casting, so a number that matches neither cell gives nothing
    // instead of an invalid enum value.
    for (const auto cell : {rules::CellType::Good, rules::CellType::Bad}) {
        if (CellType == static_cast<int>(cell)) return cell;
    }
    return std::nullopt;
}

std::string ConnectedPlayer::ShownName() const {
    std::string name(CutToLength(Name, LongestShownName));
    std::ranges::replace(name, '\n', ' ');
    return name;
}

void ConnectedPlayer::Fields(FieldList& fields) {
    fields.Add("CellType", CellType).Add("Name", Name);
    fields.Add("SelectedLevels", SelectedLevels).Add("PeerId", PeerId);
}

} // namespace ovelin::multiplayer
