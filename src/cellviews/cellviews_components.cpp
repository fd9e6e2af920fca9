/*
 * Hands the registry the component types of this module, in two calls. Among them are the views
 * that `InstantiateInSocket` expects on their templates: the bomb, the jelly and the teleport.
 * `PuzzleCellView` and the block views are not; the factory adds them in code.
 */
#include "cellviews/cellviews_components.h"

#include "cellviews/bombs/bomb_cell_view.h"
#include "cellviews/bombs/bomb_counter.h"
#include "cellviews/bonuses/bonus_cell_views.h"
#include "cellviews/jelly/jelly_view.h"
#include "cellviews/living/ovelin_view.h"
#include "cellviews/soft/cell_component.h"
#include "cellviews/teleports/teleport_socket_component.h"
#include "cellviews/teleports/teleport_socket_view.h"
#include "engine/scene/component_registry.h"

namespace ovelin::cellviews {

void RegisterCellViewsComponents(ComponentRegistry& registry) {
    registry.Register<OvelinView, BombCellView, BombCounter, JellyView, TeleportSocketView,
                      TeleportSocketComponent>();
    registry.Register<MoneyBonusCellView, RandomReproductionBonusCellView, MoveAmplifierCellView,
                      CellComponent>();
}

} // namespace ovelin::cellviews
