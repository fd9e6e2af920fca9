/*
 * Lets an anchor wander about its starting position: from time to time it picks a random target in
 * a rectangle, and in each frame it moves towards it like a damped spring. It then hands fresh
 * curve points to a line renderer found among its parents, if there is one.
 */
#include "board/curves/bezier_point_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/render/meshes/line_renderer.h"
#include "engine/scene/world.h"

namespace ovelin::board {
namespace {

constexpr int LineResolution = 13;
constexpr float ShortestSmoothTime = 1e-4f;

} // namespace

// Zero without a curve or with one anchor, and negative with none, which is why the caller tests
// for more than 0.
int BezierPointMovement::GetNumberOfVertices() const {
    return _curve ? (LineResolution + 1) * (_curve->PointCount() - 1) : 0;
}

void BezierPointMovement::TryUpdateAttachedLineRenderer() {
    if (_lineRenderer && GetNumberOfVertices() > 0)
        _lineRenderer->Points = _curve->GetInterpolationPoints(LineResolution);
}

void BezierPointMovement::Fields(FieldList& fields) {
    fields.Add("XRange", XRange).Add("YRange", YRange).Add("RefreshTime", RefreshTime);
    fields.Add("Speed", Speed).Add("SmoothTime", SmoothTime);
}

void BezierPointMovement::OnStart() {
    _curve = Object().RequireComponent<BezierPoint>().Curve();
    _lineRenderer = Object().GetComponentInParent<LineRenderer>();
    _moveTo = _initialPosition = GetTransform().Position();
}

void BezierPointMovement::OnFrame() {
    const Clock& clock = GetWorld().GetClock();
    if (clock.Time > _nextUpdateTime) {
        _nextUpdateTime = clock.Time + RefreshTime;
        Random& random = GetWorld().GetRandom();
        const float x = random.Range(-XRange, XRange);
        const float y = random.Range(-YRange, YRange);
        // Measured from the starting position, so the wandering does not add up over time.
        _moveTo = _initialPosition + Vec3(x, y, 0);
    }
    MoveTowardsTarget(clock.DeltaTime);
    TryUpdateAttachedLineRenderer();
}

/// One exact step of a critically damped spring, cut short at the greatest speed.
void BezierPointMovement::MoveTowardsTarget(float seconds) {
    // The lower bound keeps a SmoothTime of 0 from dividing by zero.
    const float stiffness = 2 / std::max(SmoothTime, ShortestSmoothTime);
    const float decay = std::exp(-stiffness * seconds);
    const Vec3 position = GetTransform().Position();
    const Vec3 offset = position - _moveTo;
    // Example: a SmoothTime of 0.5 gives a stiffness of 4. From rest at an offset of 1, after 0.1
    // s the drift is 0.4 and the decay about 0.67, so the offset falls to about 0.94.
    const Vec3 drift = (_velocity + stiffness * offset) * seconds;
    _velocity = (_velocity - stiffness * drift) * decay;

    Vec3 step = (offset + drift) * decay - offset;
    const float longest = std::max(Speed, 0.0f) * seconds;
    if (const float length = glm::length(step); length > longest) {
        step *= longest / length;
        // The velocity must match the shortened step, or the next frame would start from a speed
        // never reached. With no time elapsed the step is zero, so this division is not reached.
        _velocity = step / seconds;
    }
    GetTransform().SetPosition(position + step);
}

} // namespace ovelin::board
