/*
 * Scatters randomly chosen sprites along a curve at random intervals. `Scatter` walks samples of
 * the outline in clockwise order, and `Place` draws the look of each sprite. All draws come from
 * the world's one generator, so a pattern depends on the seed and on the order of the draws.
 */
#include "board/sprites/bezier_sprite_spawner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "board/curves/shift_array.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace ovelin::board {
namespace {

constexpr int PointsPerSegment = 20;
/// Outlines whose lengths differ by a hundredth of a unit get different seeds.
constexpr float SeedsPerUnit = 100;

std::vector<InterpolatedBezierPoint> ClockwiseFromTheLeft(const BezierCurve& curve, int shift) {
    std::vector<InterpolatedBezierPoint> points = curve.GetShapePoints(PointsPerSegment);
    // In falling order the angle runs from pi at the left through the top, the right and the
    // bottom, which is clockwise round the curve's origin.
    std::ranges::stable_sort(points, std::greater(), [](const InterpolatedBezierPoint& sample) {
        return std::atan2(sample.Point.y, sample.Point.x);
    });
    // Only the size of the shift counts, so -3 acts as 3. It is widened first because the smallest
    // `int` has no positive counterpart.
    ShiftArray(points, static_cast<std::size_t>(std::abs(std::int64_t{shift})));
    return points;
}

} // namespace

void BezierSpawnerStyle::Fields(FieldList& fields) {
    fields.Add("Spawns", Spawns).Add("DistanceMin", DistanceMin).Add("DistanceMax", DistanceMax);
    fields.Add("Jitter", Jitter).Add("Offset", Offset);
    fields.Add("AlphaMin", AlphaMin).Add("AlphaMax", AlphaMax);
    fields.Add("ScaleMin", ScaleMin).Add("ScaleMax", ScaleMax);
    fields.Add("TotalDistance", TotalDistance).Add("PositionsShift", PositionsShift);
    fields.Add("RandomSeed", RandomSeed).Add("UseRandomSeed", UseRandomSeed);
}

Routine BezierSpriteSpawner::Spawn(std::shared_ptr<const BezierSpawnerStyle> style) {
    // The routine holds its own pointer to the style, which keeps the style alive until this step
    // runs.
    Scatter(*style);
    WAIT(NextFrame());
}

void BezierSpriteSpawner::Fields(FieldList& fields) {
    fields.Add("Style", Style).Add("Curve", Curve).Add("Color", Color);
}

void BezierSpriteSpawner::Validate() const {
    if (!Style || !Curve) throw DataError("it needs a Style and a Curve");
}

void BezierSpriteSpawner::Scatter(const BezierSpawnerStyle& style) {
    if (!_spawnRoot) _spawnRoot.emplace(Object());
    _spawnRoot->Clear();

    const auto points = ClockwiseFromTheLeft(*Curve, style.PositionsShift);
    if (points.empty())
        throw InvalidOperationError(Object().Path() + " has no outline to decorate");

    // The length is mixed in, or all the sockets of a board would wear the same pattern.
    Random& random = GetWorld().GetRandom();
    // With a seed of 1, a length of 12.34 seeds 1235 and a length of 12.35 seeds 1236. The
    // generator is the world's, so later draws made elsewhere follow from this seed too.
    if (style.UseRandomSeed)
        random.Seed(style.RandomSeed + std::llround(Curve->Length() * SeedsPerUnit));

    Vec3 previous = points.front().Point;
    float walked = 0;
    float nextAt = 0;
    for (const InterpolatedBezierPoint& sample : points) {
        walked += glm::distance(sample.Point, previous);
        previous = sample.Point;
        if (walked > style.TotalDistance) break;
        // If the spacing drawn is 1.5 and samples lie 0.4 apart, those at 0.4, 0.8 and 1.2 are
        // skipped and the one at 1.6 gets the sprite. The next spacing counts from 1.6. Since
        // `nextAt` starts at 0, the first sample gets a sprite.
        if (walked < nextAt) continue;
        Place(style, sample);
        nextAt = walked + random.Range(style.DistanceMin, style.DistanceMax);
    }
}

void BezierSpriteSpawner::Place(const BezierSpawnerStyle& style,
                                const InterpolatedBezierPoint& at) {
    Random& random = GetWorld().GetRandom();
    // The order of the draws is part of the pattern: sprite, jitter, scale, alpha, then the
    // spacing in `Scatter`. Swapping any two would redecorate the seeded shapes.
    const auto& sprite = style.Spawns.at(random.Next(static_cast<int>(style.Spawns.size())));
    const float jitter = random.Range(-style.Jitter, style.Jitter);
    const float scale = random.Range(style.ScaleMin, style.ScaleMax);
    const float alpha = random.Range(style.AlphaMin, style.AlphaMax);
    _spawnRoot->Add(sprite, at.Point + at.Normal * (style.Offset + jitter), scale,
                    Color.WithAlpha(alpha));
}

} // namespace ovelin::board
