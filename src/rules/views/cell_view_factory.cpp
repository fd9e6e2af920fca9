/*
 * Creates a living cell with its view and adds it to the field. With the factory that makes no
 * views, the same path yields a cell with an empty view, and the pose and the socket paint are
 * skipped.
 */
#include "rules/views/cell_view_factory.h"

#include "rules/field/game_field.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::rules {

BasicCell& ICellViewFactory::CreateCellWithViewInGameField(GameField& field, int socketId,
                                                           int playerId, bool isSleeping,
                                                           bool prepareForAppearAnimation) {
    const auto view = CreateBasicCellView(field.Sockets().GetSocketView(socketId), playerId);
    if (view && prepareForAppearAnimation) view->ApplyAppearPose();

    const auto cell = MakeRef<BasicCell>(playerId, socketId, view, isSleeping);
    if (view) cell->SwitchSocketPaint(field);
    field.Add(cell);
    return *cell;
}

NullCellViewFactory& NullCellViewFactory::Instance() {
    // Initialised once, even if several threads make the first call together.
    static NullCellViewFactory instance;
    return instance;
}

} // namespace ovelin::rules
