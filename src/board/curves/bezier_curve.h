#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/curves/bezier_point.h"
#include "board/overlay/overlay.h"

namespace ovelin::board {

/// A point of a curve with its normal, both in the space of the curve's object.
struct InterpolatedBezierPoint {
    Vec3 Point{0};
    Vec3 Normal{0};
};

/// A piecewise Bezier curve through anchors, each an object of its own. Segment k runs from anchor
/// k to the next; a closed curve has one more, from the last anchor back to the first.
///
/// A file gives it either `Points`, the paths of its anchors, or just the `Corners` of a polygon,
/// which it rounds into a pebble with one anchor in the middle of each edge.
class BezierCurve final : public Component, public IOverlayMarker {
public:
    /// Samples per segment for lengths, and for shape points unless another number is asked for.
    int Resolution = 30;
    Color DrawColor = Color::White();

    const std::vector<Handle<BezierPoint>>& Points() const { return _points; }
    std::vector<Handle<BezierPoint>> GetAnchorPoints() const { return _points; }
    int PointCount() const { return static_cast<int>(_points.size()); }
    /// Throws `std::out_of_range`.
    BezierPoint& operator[](int index) const;
    /// -1 for a point that is no anchor of this curve.
    int GetPointIndex(const BezierPoint& point) const;

    void AddPoint(BezierPoint& point);
    void RemovePoint(const BezierPoint& point);
    /// Appends an anchor on a new child object, at a position in the world.
    BezierPoint& AddPointAt(Vec3 position);

    bool IsClosed() const { return _isClosed; }
    void SetClosed(bool isClosed);

    /// Counts the changes, wrapping round.
    std::uint8_t Version() const { return _version; }
    bool IsDirty() const { return _isDirty; }
    void SetDirty();
    /// Measures the segments again if the curve has changed.
    void Invalidate();

    /// Lengths are in the world.
    float Length();
    const std::vector<float>& SegmentsLength();

    /// `resolution` points on every segment, without its start but with its end.
    std::vector<InterpolatedBezierPoint> GetShapePoints(std::optional<int> resolution = {}) const;
    std::vector<InterpolatedBezierPoint> GetPointsBetweenPoints(const BezierPoint& p1,
                                                                const BezierPoint& p2,
                                                                int resolution) const;
    /// The point at a fraction of the length. Throws `InvalidOperationError` without a segment.
    InterpolatedBezierPoint GetInterpolatedPointAt(float t);

    /// Points in the world; both throw `std::out_of_range` without an anchor.
    /// A fraction of 1 or more gives the last anchor, even on a closed curve.
    Vec3 GetPointAt(float t);
    /// The distance wraps round a closed curve, and stops at the ends of an open one.
    Vec3 GetPointAtDistance(float distance);

    /// The fraction of the length at which the curve passes most nearly below its object.
    float FindMiddleT();

    /// World points along the segments but the closing one, each segment with both its ends.
    /// A resolution of 0 stands for the curve's own.
    std::vector<Vec3> GetInterpolationPoints(int desiredResolution) const;
    /// The length of the path through `GetPointAt` at equal steps.
    float CalculateDistanceAprox(int divisions);

    void DrawOverlay(IOverlay& overlay) override;
    void DrawCurve(IOverlay& overlay, const BezierPoint& p1, const BezierPoint& p2,
                   int resolution) const;

    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnCreate() override;

private:
    /// A place on the curve: a segment, and the parameter within it.
    struct Place {
        const BezierPoint& From;
        const BezierPoint& To;
        float T;
    };

    int SegmentCount() const;
    const BezierPoint& EndOf(int segment) const { return (*this)[(segment + 1) % PointCount()]; }
    Place PlaceAt(float distance);
    InterpolatedBezierPoint Sample(const Place& place) const;
    void RoundCorners();

    std::vector<Handle<BezierPoint>> _points;
    std::vector<Vec2> _corners;
    /// How far a handle reaches from the middle of an edge to its corner; less is rounder.
    float _cornerReach = 0.8f;
    bool _isClosed = false;

    std::uint8_t _version = 0;
    bool _isDirty = true;
    float _length = 0;
    std::vector<float> _segmentsLength;
    std::optional<float> _middleT;
};

} // namespace ovelin::board
