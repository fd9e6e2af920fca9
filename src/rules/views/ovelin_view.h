#pragma once

#include <vector>

#include "rules/views/resident_views.h"
#include "rules/views/socket_view.h"

namespace ovelin::rules {

/// The view of a living cell. Only a scene component can implement it.
class IOvelinView {
public:
    virtual ~IOvelinView() = default;

    /// The view that the last `MakeReproductionMove` or `TransformToEnemyCell` made. It is read
    /// when that routine has ended, even if this view has been destroyed by then.
    virtual Handle<IOvelinView> OriginatedCell() const = 0;

    virtual Routine MakeReproductionMove(Handle<ISocketView> target, int playerId,
                                         bool originatedCellIdle, bool shrink) = 0;
    virtual Routine MakeLongMove(Handle<ISocketView> target,
                                 std::vector<Handle<ICellViewBase>> cellViewsToTremble) = 0;
    virtual Routine MoveThroughTeleport(Handle<ITeleportSocketView> sourceTeleport,
                                        Handle<ITeleportSocketView> targetTeleport,
                                        Handle<ISocketView> target) = 0;
    /// Puts a view of that player in this one's place, and removes this one.
    virtual Routine TransformToEnemyCell(Handle<ISocketView> attackerSocket, int playerId) = 0;
    /// Removes the view.
    virtual Routine ExplodeByBomb(Handle<IBombCellView> bomb) = 0;

    /// Hides the view until `Appear`.
    virtual void ApplyAppearPose() = 0;
    virtual Routine Appear(bool isSleeping) = 0;

    virtual void Sleep() = 0;
    virtual void WakeUp() = 0;
    virtual void PaintOn() = 0;
    virtual void PaintOff() = 0;
    /// Ends its joy or sorrow over the end of the game.
    virtual void TurnOffEmotion() = 0;
    /// Cues the cell as its player's turn begins.
    virtual Routine HighlighMove() = 0;
    virtual void OnCantMove() = 0;
};

/// The view of a cell that can be picked by touch.
class ISelectableCellView {
public:
    virtual ~ISelectableCellView() = default;

    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
};

} // namespace ovelin::rules
