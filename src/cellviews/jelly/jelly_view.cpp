/*
 * Plays a jelly's division, recovery, growth and bursting, and makes them take turns:
 * `WaitForTurn` holds a routine back, and a `FlagScope` then keeps `_isPlaying` set while it runs.
 * `DevideTo` first makes the marker, a hidden child jelly at the destination, and then throws the
 * bud to it. The marker shows itself when its `_thrower` is cleared, and `Increase` cuts it loose
 * as a jelly of its own.
 */
#include "cellviews/jelly/jelly_view.h"

#include <utility>

#include <fmt/core.h>

#include "cellviews/animation/direction.h"
#include "cellviews/animation/skeletal_animation_extensions.h"
#include "cellviews/cell_resources.h"
#include "engine/assets/json_codecs.h"
#include "engine/scene/world.h"
#include "foundation/async/flag_scope.h"
#include "foundation/async/multiple_enumerators.h"

namespace ovelin::cellviews {
namespace {

using namespace SkeletalAnimationExtensions;
using foundation::FlagScope;

constexpr int MarkerOrder = 1;
constexpr float MarkerRest = 0.2f;
constexpr int FramesInRecoveryPose = 3;

// The bone that a division throws, and the keys of its position at and after the landing.
constexpr int BudBone = 2;
constexpr Vec2 BudRestPosition{0, 0.37016f};
constexpr std::size_t FirstLandedKey = 3;
constexpr std::size_t LastLandedKey = 5;

void Aim(Timeline& flight, Vec2 target) {
    // Copied before the loop, which overwrites this key too. At key 5 it cancels out, so the bud
    // ends exactly on `target`.
    const Vec2 last = GetTimelinePosition(flight, LastLandedKey);
    for (std::size_t key = FirstLandedKey; key <= LastLandedKey; ++key) {
        SetTimelinePosition(flight, key, target + last - GetTimelinePosition(flight, key));
    }
}

} // namespace

void JellyView::Fields(FieldList& fields) {
    fields.Add("StartWithDisabledRenderer", _startWithDisabledRenderer);
}

void JellyView::CheckParts() const {
    NeedComponent<RigRenderer>();
}

void JellyView::OnCreate() {
    _skeleton = Object().RequireComponent<RigRenderer>();
    _idleFull = std::make_shared<Idle>(*_skeleton, Object(), nullptr, "idle full");
    _idlePart = std::make_shared<Idle>(*_skeleton, Object(), nullptr, "idle part");
    SetSortingOrder(_skeleton, RestingOrder);
}

void JellyView::OnStart() {
    _isStarted = true;
    // A marker that `Increase` cut loose before its start is no marker by now. Its `_idleOnStart`
    // is still false, so it does not idle ahead of its growth.
    if (_isMarker) StartCoroutine(ShowMarker());
    else if (_startWithDisabledRenderer) _skeleton->IsVisible = false;
    else if (_idleOnStart) _idleFull->Start();
}

// Looks once a frame. A caller must set `_isPlaying` right after it, with no wait between, or two
// routines could pass together.
Routine JellyView::WaitForTurn() {
    while (_isPlaying || !_isStarted || _thrower) WAIT(NextFrame());
}

void JellyView::StopIdling() const {
    _idleFull->Stop();
    _idlePart->Stop();
}

Routine JellyView::DevideTo(Vec3 destination) {
    // Made before the wait, so the marker exists even while this division still queues behind
    // another animation.
    const Handle<JellyView> marker = CreateMarker(destination);
    marker->_thrower = this;
    _marker = marker;

    WAIT(WaitForTurn());
    const FlagScope turn(_isPlaying);
    StopIdling();
    WAIT(PlayAndWait(*_skeleton, AimDivision(destination)));

    // Uses the local handle, because `LeaveParent` clears `_marker` when the marker grows up
    // during the flight. Without this step the new jelly would wait for its turn as long as the
    // thrower lives.
    if (marker) marker->_thrower = nullptr;
    WAIT(StartRecovery(/*noWait=*/true));
}

RigAnimationPtr JellyView::AimDivision(Vec3 destination) const {
    const Heading heading = GetDirection(GetTransform().Position(), destination);
    // A copy, because the keys are changed below for this one destination, and the rig's own
    // animation must stay as it is.
    const auto division = std::make_shared<RigAnimation>(
        *_skeleton->GetRig().Data().Animation(fmt::format("division {}", heading.Word())));
    division->Name = "CLONE";

    for (Timeline& timeline : division->Timelines) {
        if (timeline.Property == KeyedProperty::Position && timeline.Target == BudBone) {
            // The keys count from the bone's rest position, so that is taken off: a local target
            // of (1, 0) becomes (1, -0.37016).
            Aim(timeline, Vec2(GetTransform().PointToLocal(destination)) - BudRestPosition);
        }
    }
    return division;
}

JellyView& JellyView::CreateMarker(Vec3 target) {
    SceneObject& object = GetWorld().GetScenes().Instantiate(CellResources::Jelly, &Object());
    object.GetTransform().SetPosition(target);

    auto& marker = object.RequireComponent<JellyView>();
    marker._idleOnStart = false;
    marker._isMarker = true;
    // Kept because the marker is a child and moves along when its parent hops.
    marker._socketCenter = target;
    marker._skeleton->IsVisible = false;
    return marker;
}

Routine JellyView::ShowMarker() {
    while (_thrower) WAIT(NextFrame());
    // `Increase` may have ended its time as a marker during the wait. Going on would put the "top"
    // pose over the growth.
    if (!_isMarker) co_return;
    GetTransform().SetPosition(_socketCenter);
    _skeleton->GetRig().PoseAt("top", 0);
    _skeleton->IsVisible = true;

    WAIT(Seconds(MarkerRest));
    if (!_isMarker) co_return;
    PlayLoopControl(*_skeleton, "top");
    SetSortingOrder(_skeleton, MarkerOrder);
}

// With `noWait` the caller must already hold the turn, as `DevideTo` does. Waiting there would
// never end, since the caller's own `_isPlaying` would block it.
Routine JellyView::StartRecovery(bool noWait) {
    if (!noWait) {
        WAIT(WaitForTurn());
        const FlagScope turn(_isPlaying);
        WAIT(StartRecovery(/*noWait=*/true));
        co_return;
    }

    while (!_isStarted) WAIT(NextFrame());
    StopIdling();
    _skeleton->GetRig().ClearTracks();
    _skeleton->GetRig().PoseAt("recovery", 0);
    for (int frame = 0; frame < FramesInRecoveryPose; ++frame) WAIT(EndOfFrame());
    _idlePart->Start();
}

Routine JellyView::Recover() {
    WAIT(WaitForTurn());
    const FlagScope turn(_isPlaying);
    StopIdling();
    WAIT(PlayAndWait(*_skeleton, "recovery"));
    _idleFull->Start();
}

Routine JellyView::Increase() {
    // Comes before the wait, so that a parent destroyed in the meantime does not take the new
    // jelly with it.
    LeaveParent();
    WAIT(WaitForTurn());
    const FlagScope turn(_isPlaying);
    SetSortingOrder(_skeleton, RestingOrder);
    _skeleton->IsVisible = true;
    WAIT(PlayAndWait(*_skeleton, "increase"));
    _idleFull->Start();
}

void JellyView::LeaveParent() {
    if (!std::exchange(_isMarker, false)) return;

    SceneObject& parent = *Object().Parent();
    // From here on, the parent's `DestroyMarker`, `FadeOut` and `Burst` no longer reach this
    // jelly.
    parent.RequireComponent<JellyView>()._marker = nullptr;
    Object().SetParent(parent.Parent(), Keep::WorldPlacement);
    // The parent may be in the middle of a hop.
    GetTransform().SetPosition(_socketCenter);
}

Routine JellyView::DestroyMarker() {
    if (const auto marker = std::exchange(_marker, nullptr)) marker->Object().Destroy();
    co_return;
}

Routine JellyView::ExplodeByBomb(Handle<rules::IBombCellView> /*bombCellView*/) {
    return WhileAlive(Burst());
}

Routine JellyView::Burst() {
    WAIT(WaitForTurn());
    const FlagScope turn(_isPlaying);
    StopIdling();
    // Not waited for, so the marker fades while the burst plays; as a child it goes with the
    // object below.
    if (_marker) StartCoroutine(_marker->FadeOut());
    WAIT(PlayAndWait(*_skeleton, "disappear"));
    Object().Destroy();
}

Routine JellyView::FadeOut() {
    // The base fades only this jelly's own rig, so a marker needs its own fade, run at the same
    // time.
    if (!_marker) return CellViewBase::FadeOut();
    return foundation::MultipleEnumerators::WhenAllParams(CellViewBase::FadeOut(),
                                                          _marker->FadeOut());
}

} // namespace ovelin::cellviews
