#pragma once

#include <memory>

#include "cellviews/animation/idle.h"
#include "cellviews/cell_view_base.h"

namespace ovelin::cellviews {

/// The view of a jelly, or of its marker: the bud that it throws into a neighbouring socket, which
/// becomes the view of the jelly that grows there.
///
/// The rules do not wait for these animations, so each waits for the one before it. A marker exists
/// from the moment its division is asked for, hidden until the bud has landed: however soon the
/// next turn comes, there is a view to hand on or to destroy.
class JellyView final : public CellViewBase, public rules::IJellyView {
public:
    Handle<rules::IJellyView> Marker() const override { return _marker; }

    Routine DevideTo(Vec3 destination) override;
    /// With `noWait` it does not wait for other animations of this jelly.
    Routine StartRecovery(bool noWait) override;
    Routine Recover() override;
    /// The marker is its parent's no longer from the first step on.
    Routine Increase() override;
    Routine DestroyMarker() override;
    /// A marker at a point of the world, as a child of this view.
    JellyView& CreateMarker(Vec3 target);

    /// These two take the marker along.
    Routine ExplodeByBomb(Handle<rules::IBombCellView> bombCellView) override;
    Routine FadeOut() override;

    void Fields(FieldList& fields) override;
    /// Its object needs a `RigRenderer`.
    void CheckParts() const override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Ends when no other animation plays, and the view has started and is out of the air.
    Routine WaitForTurn();
    void StopIdling() const;
    RigAnimationPtr AimDivision(Vec3 destination) const;
    Routine ShowMarker();
    void LeaveParent();
    Routine Burst();

    Handle<RigRenderer> _skeleton;
    std::shared_ptr<Idle> _idleFull;
    std::shared_ptr<Idle> _idlePart;
    Handle<JellyView> _marker;
    bool _startWithDisabledRenderer = false;
    bool _isStarted = false;
    bool _isPlaying = false;

    // Of a view that began as a marker.
    bool _idleOnStart = true;
    bool _isMarker = false;
    Vec3 _socketCenter{0};
    /// The jelly whose bud this is, until the bud has landed.
    Handle<JellyView> _thrower;
};

} // namespace ovelin::cellviews
