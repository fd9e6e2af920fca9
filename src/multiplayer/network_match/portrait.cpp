/*
 * Instantiates the portrait that fits the side's cell type under the given parent and applies the
 * side's skin.
 */
#include "multiplayer/network_match/portrait.h"

#include "engine/scene/world.h"

namespace ovelin::multiplayer {

RigGraphic& CreatePortrait(const rules::PlayerData& side, SceneObject& parent) {
    const char* name =
        side.CellType == rules::CellType::Bad ? "BadCellPortrait" : "GoodCellPortrait";
    auto& cell =
        parent.GetWorld().GetScenes().Instantiate(name, &parent).RequireComponent<RigGraphic>();
    // Without a skin the portrait keeps its own.
    if (!side.Skin.empty()) cell.GetRig().SetSkin(side.Skin);
    return cell;
}

} // namespace ovelin::multiplayer
