/*
 * Puts a style's sprites at set distances along a closed curve, then recolours them, changes their
 * frame or hides them as one group. `Start` spawns only if nothing has been spawned yet, while
 * `Spawn` drops the earlier sprites first, so `_renderers` holds just the latest set. Each place
 * is found by walking the curve in small steps from its bottom.
 */
#include "board/sprites/bezier_predefined_sprite_spawner.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"

namespace ovelin::board {
namespace {

constexpr int StepsPerLap = 1000;

} // namespace

void SpriteSpawn::Fields(FieldList& fields) {
    fields.Add("NormalOffset", NormalOffset).Add("ShapeOffset", ShapeOffset).Add("Scale", Scale);
}

void BezierPredefinedSpriteSpawnerStyle::Fields(FieldList& fields) {
    fields.Add("Sprites", Sprites).Add("Spawns", Spawns);
    fields.Add("DefaultSpriteIndex", DefaultSpriteIndex).Add("Alpha", Alpha);
    fields.Add("NormalOffset", NormalOffset).Add("Offset", Offset);
    fields.Add("ScaleMultiplier", ScaleMultiplier).Add("DistanceMultiplier", DistanceMultiplier);
}

void BezierPredefinedSpriteSpawner::Start() {
    if (!_spawnRoot) Rebuild();
}

void BezierPredefinedSpriteSpawner::Spawn(const BezierPredefinedSpriteSpawnerStyle& style) {
    if (!_spawnRoot) _spawnRoot.emplace(Object());
    _spawnRoot->Clear();
    _renderers.clear();

    for (const SpriteSpawn& spawn : style.Spawns) {
        // With a `ShapeOffset` of 0.5, an `Offset` of 0.1 and multipliers of 2 and 1.5, the walk
        // is 0.6 * 2 * 1.5 = 1.8 long. The normal offsets below are not multiplied.
        const auto [point, normal] = WalkFromTheBottom(
            (spawn.ShapeOffset + style.Offset) * style.ScaleMultiplier * style.DistanceMultiplier);
        _renderers.emplace_back(
            _spawnRoot->Add(style.Sprites.at(style.DefaultSpriteIndex),
                            point + normal * (style.NormalOffset + spawn.NormalOffset),
                            spawn.Scale * style.ScaleMultiplier, Color.WithAlpha(style.Alpha)));
    }
    // Sprites spawned while the component is disabled must start hidden, as `OnDisable` has
    // already run.
    ShowSprites(IsEnabled());
}

void BezierPredefinedSpriteSpawner::SwapSprite(int index) {
    for (const auto& renderer : _renderers) SwapRendererSprite(*renderer, index);
}

void BezierPredefinedSpriteSpawner::SwapRendererSprite(SpriteRenderer& renderer, int index) const {
    renderer.Sprite = Style->Sprites.at(index);
}

void BezierPredefinedSpriteSpawner::SetColor(engine::Color color) {
    // Kept for the next `Spawn`. The present sprites take the colour with its own alpha, whereas
    // `Spawn` puts in the style's.
    Color = color;
    for (const auto& renderer : _renderers) renderer->Color = color;
}

float BezierPredefinedSpriteSpawner::GetPercent(float t) {
    // 2.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 stays 1, while -1 becomes 0.
    if (std::abs(t) > 1) t -= std::trunc(t);
    return t < 0 ? 1 + t : t;
}

void BezierPredefinedSpriteSpawner::Fields(FieldList& fields) {
    fields.Add("Style", Style).Add("Curve", Curve).Add("Color", Color);
}

void BezierPredefinedSpriteSpawner::Validate() const {
    if (!Style || !Curve) throw DataError("it needs a Style and a Curve");
}

InterpolatedBezierPoint BezierPredefinedSpriteSpawner::WalkFromTheBottom(float distance) const {
    // Whole laps change nothing, so one lap bounds the walk even on a curve without length.
    const float length = Curve->Length();
    // The sign of the distance gives only the direction: -7 on a curve of length 5 leaves 2 to
    // walk, with a step of -0.001.
    float left = length > 0 ? std::fmod(std::abs(distance), length) : 0;
    const float step = std::copysign(1.0f / StepsPerLap, distance);

    float t = FindMiddleT();
    InterpolatedBezierPoint here = Curve->GetInterpolatedPointAt(t);
    // Equal steps of `t` need not cover equal lengths, so the distance really covered is measured
    // each time. The walk ends on the first sample that uses up `left`, less than one step too
    // far.
    for (int steps = 0; left > 0 && steps < StepsPerLap; ++steps) {
        t = GetPercent(t + step);
        const InterpolatedBezierPoint next = Curve->GetInterpolatedPointAt(t);
        left -= glm::distance(here.Point, next.Point);
        here = next;
    }
    return here;
}

void BezierPredefinedSpriteSpawner::ShowSprites(bool areShown) {
    for (const auto& renderer : _renderers) {
        if (renderer) renderer->SetEnabled(areShown);
    }
}

} // namespace ovelin::board
