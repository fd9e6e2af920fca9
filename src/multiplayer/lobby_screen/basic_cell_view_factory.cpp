/*
 * Makes a display cell by instantiating the battle cell's resource under a parent and adding its
 * view component.
 */
#include "multiplayer/lobby_screen/basic_cell_view_factory.h"

#include "cellviews/cell_resources.h"
#include "cellviews/living/ovelin_view.h"
#include "engine/scene/world.h"

namespace ovelin::multiplayer {

const char* BasicCellViewFactory::GetCellResourceName(rules::CellType cellType) {
    return cellviews::CellResources::BattleCell(cellType);
}

cellviews::OvelinView& BasicCellViewFactory::CreateCell(SceneObject& parent,
                                                        rules::CellType cellType) {
    // The resource name is looked up before anything is instantiated, so an unsupported type
    // throws without leaving an object behind.
    SceneObject& cell =
        parent.GetWorld().GetScenes().Instantiate(GetCellResourceName(cellType), &parent);
    return cell.AddComponent<cellviews::OvelinView>();
}

} // namespace ovelin::multiplayer
