/*
 * Checks curves made of anchors with optional handles, and the functions that compute points on
 * them. Most tests build a curve through one fixture helper inside a live world and compare it
 * with values worked out by hand. Shape and interpolated points are relative to the curve's
 * object, while points found by GetPointAt or by distance are in world space, so several tests
 * move the object off the origin to tell the two apart.
 */
#include <gtest/gtest.h>

#include "board/curves/bezier_curve.h"
#include "board/curves/bezier_math.h"
#include "board/curves/bezier_segment.h"
#include "board/near.h"
#include "engine/core/error.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace board;

class BezierCurveTest : public testing::Test {
protected:
    // The object is moved before the anchors are added because AddPointAt takes world positions.
    // With center in both, the anchors' local positions equal the given list.
    BezierCurve& Curve(const std::vector<Vec2>& anchors, bool isClosed, Vec2 center = {0, 0}) {
        SceneObject& object = world->GetScenes().CreateObject("Curve");
        object.GetTransform().SetPosition({center, 0});
        auto& curve = object.AddComponent<BezierCurve>();
        for (const Vec2& anchor : anchors) curve.AddPointAt({center + anchor, 0});
        curve.SetClosed(isClosed);
        return curve;
    }

    // Runs counter-clockwise from the lower right with sides of 2: length 8 when closed, 6 when
    // open.
    const std::vector<Vec2> square{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    TestWorld world;
};

TEST_F(BezierCurveTest, HandlesChooseTheDegreeOfASegment) {
    // The normal is tangent × (0, 0, 1). Without handles the segment is a line, and a handle of
    // 1e-6 still counts as none. One handle makes it quadratic: 0.5·(0, 4) + 0.25·(4, 0) = (1, 2).
    // Two make it cubic: 0.375·(0, 4) + 0.375·(4, 4) + 0.125·(4, 0) = (2, 3).
    const struct {
        Vec3 outgoing, incoming, middle, normalAtStart;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {0, -1, 0}},
        {{0, 1e-6f, 0}, {0, 0, 0}, {2, 0, 0}, {0, -1, 0}},
        {{0, 4, 0}, {0, 0, 0}, {1, 2, 0}, {1, 0, 0}},
        {{0, 0, 0}, {0, 3, 0}, {3, 1.5, 0}, {0.6, -0.8, 0}},
        {{0, 4, 0}, {0, 4, 0}, {2, 3, 0}, {1, 0, 0}},
    };
    for (const auto& [outgoing, incoming, middle, normalAtStart] : cases) {
        BezierCurve& curve = Curve({{0, 0}, {4, 0}}, false);
        curve[0].SetHandle2(outgoing);
        curve[1].SetHandle1(incoming);
        EXPECT_TRUE(Near(GetPoint(curve[0], curve[1], 0.5f), middle));
        EXPECT_TRUE(Near(GetPointNormal(curve[0], curve[1], 0, {0, 0, 1}), normalAtStart));
    }
}

TEST_F(BezierCurveTest, ShapePointsAreLocalAndEndOnTheFirstAnchor) {
    BezierCurve& curve = Curve(square, true, {10, 5});
    curve.GetTransform().SetLocalRotation(RotationAboutZ(30));
    curve.GetTransform().SetLocalScale(Vec3(2));

    const auto shape = curve.GetShapePoints(15);
    ASSERT_EQ(shape.size(), 60u);
    // Samples begin one step after the first anchor and end on it, so the first lies 2/15 up the
    // right side. The unit normal is divided by the scale of 2, and the rotation leaves no trace
    // in local space.
    EXPECT_TRUE(Near(shape.front().Point, {1, -1 + 2.0f / 15, 0}));
    EXPECT_TRUE(Near(shape.front().Normal, {0.5, 0, 0}));
    EXPECT_TRUE(Near(shape.back().Point, {1, -1, 0}));

    curve.SetClosed(false);
    EXPECT_EQ(curve.GetShapePoints(15).size(), 45u);
    EXPECT_EQ(curve.GetInterpolationPoints(2).size(), 9u);
}

TEST_F(BezierCurveTest, FractionsAndDistancesFollowTheLength) {
    BezierCurve& closed = Curve(square, true, {10, 0});
    BezierCurve& open = Curve(square, false, {10, 0});

    EXPECT_NEAR(closed.Length(), 8, 1e-4);
    // 0.375 of 8 is 3: two units up the right side, then one to the left.
    EXPECT_TRUE(Near(closed.GetInterpolatedPointAt(0.375f).Point, {0, 1, 0}));
    EXPECT_TRUE(Near(closed.GetInterpolatedPointAt(2).Point, {1, -1, 0}));
    EXPECT_TRUE(Near(open.GetInterpolatedPointAt(2).Point, {-1, -1, 0}));
    EXPECT_TRUE(Near(closed.GetPointAt(0.875f), {10, -1, 0}));
    // A closed curve wraps distances, so -17 becomes 7 on a length of 8, the place of the fraction
    // 0.875. An open one clamps them to its ends.
    EXPECT_TRUE(Near(closed.GetPointAtDistance(-17), {10, -1, 0}));
    EXPECT_TRUE(Near(open.GetPointAtDistance(-17), {11, -1, 0}));
    EXPECT_TRUE(Near(open.GetPointAtDistance(17), {9, -1, 0}));
    EXPECT_NEAR(open.CalculateDistanceAprox(6), 6, 1e-4);
}

TEST_F(BezierCurveTest, MovingAnAnchorRenewsLengthMiddleAndVersion) {
    BezierCurve& curve = Curve({{2, 0}, {0, 2}, {-2, 0}, {0, -2}}, true);
    // The point straight below the centre is anchor 3, reached after three of four equal sides.
    EXPECT_FLOAT_EQ(curve.FindMiddleT(), 0.75f);
    const int version = curve.Version();
    world.Step();
    EXPECT_EQ(curve.Version(), version);

    curve[3].SetPosition({0, 1, 0});
    world.Step();
    EXPECT_EQ(curve.Version(), version + 1);
    EXPECT_NEAR(curve.Length(), 2 * std::sqrt(8) + 2 * std::sqrt(5), 1e-4);
    EXPECT_EQ(curve.FindMiddleT(), 0) << "nothing lies below the centre";
}

TEST_F(BezierCurveTest, OnlyConnectedHandlesMirrorEachOther) {
    using enum BezierPoint::HandleStyle;
    const struct {
        BezierPoint::HandleStyle before, after;
        Vec3 other;
    } cases[] = {
        {Connected, Connected, {-1, 0, 0}}, {Broken, Broken, {0, 0, 0}}, {None, Broken, {0, 0, 0}}};
    for (const auto& [before, after, other] : cases) {
        BezierCurve& curve = Curve({{3, 0}}, false);
        const int version = curve.Version();
        curve[0].Style = before;
        curve[0].SetGlobalHandle1({4, 0, 0});
        // On an anchor at (3, 0) the global handle (4, 0, 0) is the local (1, 0, 0), so this call
        // repeats the value and must not raise the version again.
        curve[0].SetHandle1({1, 0, 0});
        EXPECT_TRUE(Near(curve[0].Handle2(), other));
        EXPECT_EQ(curve[0].Style, after);
        EXPECT_EQ(curve.Version(), version + 1);
    }
}

TEST_F(BezierCurveTest, AnAnchorCanChangeCurves) {
    BezierCurve& first = Curve(square, true);
    BezierCurve& second = Curve({{0, 0}}, false);
    BezierPoint& anchor = first[2];
    anchor.SetCurve(second);
    EXPECT_EQ(first.GetPointIndex(anchor), -1);
    EXPECT_EQ(second.GetPointIndex(anchor), 1);
}

TEST_F(BezierCurveTest, CurvesWithoutLengthEndOrFailCleanly) {
    for (const bool isClosed : {false, true}) {
        BezierCurve& empty = Curve({}, isClosed);
        EXPECT_TRUE(empty.GetShapePoints().empty());
        EXPECT_EQ(empty.FindMiddleT(), 0);
        EXPECT_THROW(empty.GetInterpolatedPointAt(0.5f), InvalidOperationError);
        EXPECT_THROW(empty.GetPointAtDistance(1), std::out_of_range);
        // A lone anchor gives a length of zero, by which no distance can be wrapped, so the anchor
        // itself is the answer.
        EXPECT_TRUE(Near(Curve({{2, 3}}, isClosed).GetPointAtDistance(-5), {2, 3, 0}));
    }
}

TEST(BezierMath, AnyDegreeAgreesWithTheCubic) {
    const Vec3 points[] = {{0, 0, 0}, {1, 3, 0}, {4, 2, 1}, {5, -1, 0}};
    EXPECT_TRUE(Near(GetPoint(0.3f, points),
                     GetCubicCurvePoint(points[0], points[1], points[2], points[3], 0.3f)));
    // The arguments are k, then n. 12! is the largest factorial that fits a 32-bit int, so 13 has
    // to throw.
    EXPECT_EQ(BinomialCoefficient(7, 20), 77520);
    EXPECT_EQ(Factoral(12), 479001600);
    EXPECT_THROW(Factoral(13), ArgumentOutOfRangeError);
}

} // namespace
} // namespace ovelin::test
