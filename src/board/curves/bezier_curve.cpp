/*
 * Evaluates a chain of Bezier segments by parameter, by distance or by fraction of the length.
 * SetDirty marks the cached lengths as stale, and Length and SegmentsLength measure again on the
 * next request through Invalidate. PlaceAt turns a distance into a segment and a parameter, from
 * which come a world position or, through Sample, a local point with its normal. The const methods
 * sample by parameter and never touch the cache.
 */
#include "board/curves/bezier_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/curves/bezier_segment.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace ovelin::board {
namespace {

constexpr Vec3 BoardNormal{0, 0, 1};
constexpr int MiddleSamples = 20;
constexpr int OverlayResolution = 5;
constexpr int HighestResolution = 1000;
constexpr std::size_t FewestCorners = 3;

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

} // namespace

BezierPoint& BezierCurve::operator[](int index) const {
    // A negative index becomes a huge unsigned number, so `at` throws for it too.
    return *_points.at(static_cast<std::size_t>(index));
}

int BezierCurve::GetPointIndex(const BezierPoint& point) const {
    const auto found = std::ranges::find(_points, &point, &Handle<BezierPoint>::Get);
    return found == _points.end() ? -1 : static_cast<int>(found - _points.begin());
}

void BezierCurve::AddPoint(BezierPoint& point) {
    _points.emplace_back(point);
    SetDirty();
}

void BezierCurve::RemovePoint(const BezierPoint& point) {
    // A point that is not an anchor removes nothing, but the curve still counts as changed.
    if (const int index = GetPointIndex(point); index >= 0) _points.erase(_points.begin() + index);
    SetDirty();
}

BezierPoint& BezierCurve::AddPointAt(Vec3 position) {
    SceneObject& anchor =
        GetWorld().GetScenes().CreateObject(fmt::format("Point {}", PointCount()), &Object());
    anchor.GetTransform().SetPosition(position);
    auto& point = anchor.AddComponent<BezierPoint>();
    // SetCurve calls AddPoint on this curve, so adding the point here as well would list it twice.
    point.SetCurve(*this);
    return point;
}

void BezierCurve::SetClosed(bool isClosed) {
    if (_isClosed == isClosed) return;
    _isClosed = isClosed;
    SetDirty();
}

// `_middleT` is dropped here because FindMiddleT does not look at the dirty flag. The version goes
// from 255 back to 0, so compare versions for equality, not for order.
void BezierCurve::SetDirty() {
    _middleT.reset();
    _isDirty = true;
    ++_version;
}

void BezierCurve::Invalidate() {
    if (!_isDirty) return;
    _length = 0;
    _segmentsLength.clear();
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        _segmentsLength.push_back(ApproximateLength((*this)[segment], EndOf(segment), Resolution));
        _length += _segmentsLength.back();
    }
    _isDirty = false;
}

float BezierCurve::Length() {
    Invalidate();
    return _length;
}

const std::vector<float>& BezierCurve::SegmentsLength() {
    Invalidate();
    return _segmentsLength;
}

std::vector<InterpolatedBezierPoint> BezierCurve::GetShapePoints(
    std::optional<int> resolution) const {
    std::vector<InterpolatedBezierPoint> shape;
    // Each segment leaves out its start, so an anchor shared by two segments appears once. Four
    // anchors at a resolution of 30 give 120 points when closed and 90 when open, where the first
    // anchor is missing.
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        const auto points = GetPointsBetweenPoints((*this)[segment], EndOf(segment),
                                                   resolution.value_or(Resolution));
        shape.insert(shape.end(), points.begin(), points.end());
    }
    return shape;
}

std::vector<InterpolatedBezierPoint> BezierCurve::GetPointsBetweenPoints(const BezierPoint& p1,
                                                                         const BezierPoint& p2,
                                                                         int resolution) const {
    std::vector<InterpolatedBezierPoint> points;
    for (int step = 1; step <= resolution; ++step)
        points.push_back(Sample({p1, p2, Fraction(step, resolution)}));
    return points;
}

InterpolatedBezierPoint BezierCurve::GetInterpolatedPointAt(float t) {
    return Sample(PlaceAt(Clamp01(t) * Length()));
}

Vec3 BezierCurve::GetPointAt(float t) {
    if (t <= 0) return (*this)[0].Position();
    // On a closed curve the full length would wrap round to the first anchor in
    // GetPointAtDistance, so the end is settled here.
    if (t >= 1) return (*this)[PointCount() - 1].Position();
    return GetPointAtDistance(t * Length());
}

Vec3 BezierCurve::GetPointAtDistance(float distance) {
    const float length = Length();
    // A single anchor, or anchors that all coincide, give no length to divide by; PlaceAt would
    // also throw when there is no segment.
    if (length <= 0) return (*this)[0].Position();

    // Rounding down handles negative distances as well: at a length of 10, 23 becomes 3 and -3
    // becomes 7.
    if (_isClosed) distance -= std::floor(distance / length) * length;
    const auto [from, to, t] = PlaceAt(distance);
    return GetPoint(from, to, t);
}

// Tries 20 fractions from 0 to 0.95 and keeps the one whose point is horizontally closest to the
// object among those below it. The first of equals wins, and the result is 0 when no sample lies
// below or there is no anchor.
float BezierCurve::FindMiddleT() {
    if (_middleT) return *_middleT;

    const Vec3 center = GetTransform().Position();
    float middleT = 0;
    float leastOffset = std::numeric_limits<float>::max();
    for (int sample = 0; sample < MiddleSamples && !_points.empty(); ++sample) {
        const float t = Fraction(sample, MiddleSamples);
        const Vec3 point = GetPointAt(t);
        const float offset = std::abs(center.x - point.x);
        if (point.y < center.y && offset < leastOffset) {
            leastOffset = offset;
            middleT = t;
        }
    }
    _middleT = middleT;
    return middleT;
}

std::vector<Vec3> BezierCurve::GetInterpolationPoints(int desiredResolution) const {
    const int resolution = desiredResolution == 0 ? Resolution : desiredResolution;
    std::vector<Vec3> points;
    // Gives (resolution + 1) points per segment, with inner anchors twice: three anchors at 13
    // give 28. BezierPointMovement::GetNumberOfVertices counts by the same formula, so change both
    // together.
    for (int segment = 0; segment < PointCount() - 1; ++segment) {
        points.push_back((*this)[segment].Position());
        for (int step = 1; step <= resolution; ++step)
            points.push_back(
                GetPoint((*this)[segment], EndOf(segment), Fraction(step, resolution)));
    }
    return points;
}

float BezierCurve::CalculateDistanceAprox(int divisions) {
    float distance = 0;
    Vec3 previous(0);
    // The test of `divisions` keeps Fraction from dividing by zero; for 0 or less the result is 0.
    for (int step = 0; step <= divisions && divisions > 0; ++step) {
        const float t = Fraction(step, divisions);
        try {
            const Vec3 point = GetPointAt(t);
            if (step > 0) distance += glm::distance(previous, point);
            previous = point;
        } catch (const std::exception&) {
            LogInfo("The curve has no point at {}", t);
            throw;
        }
    }
    return distance;
}

void BezierCurve::DrawOverlay(IOverlay& overlay) {
    // A closed curve with one anchor has a segment from that anchor to itself, which is not worth
    // a line.
    if (PointCount() < 2) return;
    for (int segment = 0; segment < SegmentCount(); ++segment)
        DrawCurve(overlay, (*this)[segment], EndOf(segment),
                  std::min(Resolution, OverlayResolution));
}

void BezierCurve::DrawCurve(IOverlay& overlay, const BezierPoint& p1, const BezierPoint& p2,
                            int resolution) const {
    for (int step = 0; step < resolution; ++step) {
        overlay.DrawLine(GetPoint(p1, p2, Fraction(step, resolution)),
                         GetPoint(p1, p2, Fraction(step + 1, resolution)), DrawColor);
    }
}

void BezierCurve::Fields(FieldList& fields) {
    fields.Add("Points", _points).Add("Corners", _corners).Add("CornerReach", _cornerReach);
    fields.Add("Close", _isClosed).Add("Resolution", Resolution).Add("DrawColor", DrawColor);
}

void BezierCurve::Validate() const {
    if (Resolution < 1 || Resolution > HighestResolution)
        throw DataError(fmt::format("Resolution must be from 1 to {}", HighestResolution));
    if (!_corners.empty() && !_points.empty())
        throw DataError("a curve has either Points or Corners");
    if (!_corners.empty() && _corners.size() < FewestCorners)
        throw DataError("a curve needs at least three Corners");
    // OnCreate dereferences each point without a check.
    if (std::ranges::count(_points, nullptr, &Handle<BezierPoint>::Get) > 0)
        throw DataError("one of the Points is null");
}

void BezierCurve::OnCreate() {
    // Sets the link directly, since SetCurve would append to `_points` during this loop and list
    // the anchors again.
    for (const auto& point : _points) point->_curve = *this;
    RoundCorners();
}

int BezierCurve::SegmentCount() const {
    return _isClosed ? PointCount() : std::max(PointCount() - 1, 0);
}

BezierCurve::Place BezierCurve::PlaceAt(float distance) {
    const std::vector<float>& lengths = SegmentsLength();
    if (lengths.empty()) throw InvalidOperationError("The curve has no segment");

    int segment = 0;
    // Example: with lengths 4, 6 and 5, a distance of 7 passes the first segment and leaves 3 in
    // the second, so t is 0.5. The walk stops at the last segment, where Clamp01 holds any excess
    // at its end. Within a segment t is the Bezier parameter, so equal distances there are only
    // roughly equal steps.
    for (; segment < SegmentCount() - 1 && distance > lengths[segment]; ++segment)
        distance -= lengths[segment];
    const float t = lengths[segment] > 0 ? Clamp01(distance / lengths[segment]) : 0;
    return {(*this)[segment], EndOf(segment), t};
}

InterpolatedBezierPoint BezierCurve::Sample(const Place& place) const {
    const Transform& space = GetTransform();
    // The normal is a direction, but PointToLocal converts positions. Adding it to the object's
    // own position first cancels the translation, which leaves just the rotation and scale
    // applied.
    const Vec3 normal = GetPointNormal(place.From, place.To, place.T, BoardNormal);
    return {space.PointToLocal(GetPoint(place.From, place.To, place.T)),
            space.PointToLocal(space.Position() + normal)};
}

// Puts an anchor in the middle of each edge, with its handle along the edge towards the next
// corner. For an edge from (0, 0) to (2, 0) and a reach of 0.8, the anchor is at (1, 0) with
// Handle2 (0.8, 0); the default Connected style makes Handle1 (-0.8, 0), so the curve passes
// smoothly. The modulo joins the last corner to the first.
void BezierCurve::RoundCorners() {
    for (std::size_t i = 0; i < _corners.size(); ++i) {
        const Vec3 from(_corners[i], 0);
        const Vec3 to(_corners[(i + 1) % _corners.size()], 0);
        const Vec3 middle = (from + to) / 2.0f;
        AddPointAt(GetTransform().PointToWorld(middle)).SetHandle2((to - middle) * _cornerReach);
    }
}

} // namespace ovelin::board
