/*
 * Draws the overlay icons of the socket editors and lists their data fields. Plain markers draw a
 * fixed icon, while editors that belong to a player build the icon's file name from their cell
 * type. Targets use the same prefixes with another suffix and are set off from the socket's
 * centre.
 */
#include "board/editors/socket_editors.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"

namespace ovelin::board {
namespace {

using rules::CellType;

constexpr Vec3 TargetIconOffset{-0.4f, 0.4f, 0};
// Applied once to each side, so at x = 3 the two icons lie at 2.8 and 3.2.
constexpr Vec3 SharedTargetIconOffset{0.2f, 0, 0};

/// The enemy has another name as a cell than as a target.
std::string_view IconPrefix(CellType cellType, std::string_view bad) {
    // A bad cell gives "Enemy_Cell.png" but a bad target "Bad_Cell_Target.png", so the caller
    // passes that prefix. A new cell type needs a case here, or drawing it throws.
    switch (cellType) {
        case CellType::Good: return "Good";
        case CellType::Bad: return bad;
        case CellType::PuzzleBlue: return "Puzzle_Blue";
        case CellType::PuzzleYellow: return "Puzzle_Yellow";
        case CellType::PuzzleGreen: return "Puzzle_Green";
    }
    throw ArgumentOutOfRangeError("cellType");
}

void DrawTarget(IOverlay& overlay, Vec3 position, CellType cellType) {
    overlay.DrawIcon(position, fmt::format("{}_Cell_Target.png", IconPrefix(cellType, "Bad")),
                     Color::White());
}

} // namespace

void SocketMarker::DrawOverlay(IOverlay& overlay) {
    // The name is held as a view, so a derived class must pass text that outlives the marker, such
    // as a literal.
    overlay.DrawIcon(GetTransform().Position(), _icon, _tint);
}

void SocketWithBomb::Fields(FieldList& fields) {
    fields.Add("MovesBeforeExplosion", MovesBeforeExplosion);
}

void SocketWithFreezing::Fields(FieldList& fields) {
    fields.Add("Lifetime", Lifetime);
}

void SocketWithJelly::Fields(FieldList& fields) {
    fields.Add("RandomSeed", RandomSeed);
}

void BelongsToPlayer::DrawOverlay(IOverlay& overlay) {
    overlay.DrawIcon(GetTransform().Position(),
                     fmt::format("{}_Cell.png", IconPrefix(CellType, "Enemy")), Color::White());
}

void BelongsToPlayer::Fields(FieldList& fields) {
    fields.Add("PlayerName", PlayerName).Add("CellType", CellType);
}

void SocketToOccupy::DrawOverlay(IOverlay& overlay) {
    const Vec3 position = GetTransform().Position();
    if (ForAllPlayers) {
        // The `rules::` is needed because the member `CellType` hides the type's name inside the
        // class. That member plays no part in a shared target.
        DrawTarget(overlay, position - SharedTargetIconOffset, rules::CellType::Good);
        DrawTarget(overlay, position + SharedTargetIconOffset, rules::CellType::Bad);
    } else {
        DrawTarget(overlay, position + TargetIconOffset, CellType);
    }
}

void SocketToOccupy::Fields(FieldList& fields) {
    // The base adds the player and the cell type, which would be missing from the list without
    // this call.
    BelongsToPlayer::Fields(fields);
    fields.Add("ForAllPlayers", ForAllPlayers);
}

// The icon comes from the base and does not show whether it is asleep.
void SocketWithOvelin::Fields(FieldList& fields) {
    BelongsToPlayer::Fields(fields);
    fields.Add("IsSleeping", IsSleeping);
}

} // namespace ovelin::board
