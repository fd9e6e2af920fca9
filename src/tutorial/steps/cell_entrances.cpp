/*
 * Brings cells onto the field or takes the living ones off it. Both ways gather one animation per
 * cell and wait for all of them together, so the cells move side by side and the routine ends with
 * the slowest.
 */
#include "tutorial/steps/cell_entrances.h"

#include "board/touch/touch_interfaces.h"
#include "cellviews/living/living_cell_view.h"
#include "engine/scene/scene_object.h"
#include "foundation/async/executor.h"
#include "rules/field/game_field.h"
#include "rules/residents/basic_cell.h"
#include "rules/views/cell_view_factory.h"

namespace ovelin::tutorial::CellEntrances {

using rules::BasicCell;

// The arguments are taken by value, so they stay valid while the routine is suspended.
Routine Appear(LessonStagePtr stage, int playerId, bool isSleep, std::vector<int> socketIds) {
    std::vector<Routine> appearances;
    for (const int socketId : socketIds) {
        const BasicCell& cell = stage->CellViewFactory->CreateCellWithViewInGameField(
            stage->Field(), socketId, playerId, isSleep, /*prepareForAppearAnimation=*/true);
        appearances.push_back(cell.CellView()->Appear(isSleep));
    }
    WAIT(stage->Executor.WhenAll(appearances));
}

Routine JumpAway(LessonStagePtr stage) {
    constexpr Vec3 OutOfSight{10, 10, 0};
    rules::GameField& field = stage->Field();
    // The moves of a selected cell must not stay on offer without it.
    stage->Highlights->Clear();

    // The cells stay on the field while they jump, and are removed in a loop of their own once all
    // have finished.
    std::vector<Ref<BasicCell>> cells;
    std::vector<Routine> jumps;
    for (rules::ISocketResident* resident : field.GetAllResidents()) {
        auto* cell = resident->As<BasicCell>();
        if (!cell) continue;
        const auto view = cellviews::LivingCellView::Of(cell->CellView());
        cells.emplace_back(*cell);
        // Each target is relative to the cell's own socket: from (2, -1) a cell flies to (12, 9).
        jumps.push_back(view->MakeLongMove(stage->CenterOf(cell->SocketId()) + OutOfSight));
    }
    WAIT(stage->Executor.WhenAll(jumps));

    for (const Ref<BasicCell>& cell : cells) {
        field.Remove(*cell);
        if (SceneObject* view = cell->View()) view->Destroy();
    }
}

} // namespace ovelin::tutorial::CellEntrances
