#pragma once

#include "board/curves/bezier_curve.h"

namespace ovelin::engine {
class LineRenderer;
}

namespace ovelin::board {

/// Lets the anchor of its object wander round its first position, and keeps the nearest line at or
/// above the object on the curve.
class BezierPointMovement final : public Component {
public:
    /// Half the size of the box that it wanders in.
    float XRange = 0;
    float YRange = 0;
    /// Seconds between one target and the next.
    float RefreshTime = 0;
    /// The most that it moves in a second.
    float Speed = 0;
    /// Roughly the seconds that it takes to reach a target.
    float SmoothTime = 0;

    /// The number of points that it gives the line.
    int GetNumberOfVertices() const;
    void TryUpdateAttachedLineRenderer();

    void Fields(FieldList& fields) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void MoveTowardsTarget(float seconds);

    Handle<BezierCurve> _curve;
    Handle<LineRenderer> _lineRenderer;
    Vec3 _initialPosition{0};
    Vec3 _moveTo{0};
    Vec3 _velocity{0};
    double _nextUpdateTime = 0;
};

} // namespace ovelin::board
