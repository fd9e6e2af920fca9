#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/curves/bezier_curve.h"
#include "board/sprites/spawn_root.h"
#include "board/style_asset.h"
#include "engine/render/sprites/sprite.h"

namespace ovelin::board {

/// How decorations are scattered along a curve.
struct BezierSpawnerStyle final : StyleAsset<BezierSpawnerStyle> {
    /// The sprites to choose from.
    std::vector<std::shared_ptr<Sprite>> Spawns;
    /// The spacing along the outline.
    float DistanceMin = 0;
    float DistanceMax = 0;
    /// A sprite lies `Offset` outside the outline, give or take `Jitter`.
    float Jitter = 0;
    float Offset = 0;
    float AlphaMin = 1;
    float AlphaMax = 1;
    float ScaleMin = 1;
    float ScaleMax = 1;
    /// The run ends after this much of the outline.
    float TotalDistance = 100;
    /// Moves the start of the run, which is at the far left, by this many samples.
    int PositionsShift = 0;
    int RandomSeed = 1;
    /// Seeds the world's generator first, so that a shape is decorated alike on every run.
    bool UseRandomSeed = true;

    void Fields(FieldList& fields);
};

/// Scatters decorations along a curve when it starts, clockwise round the curve's object.
class BezierSpriteSpawner final : public Component {
public:
    std::shared_ptr<BezierSpawnerStyle> Style;
    Handle<BezierCurve> Curve;
    /// Its alpha is not used.
    engine::Color Color;

    /// Replaces the sprites in its first step, and ends a frame later. Throws for a style without
    /// sprites or a curve without a segment.
    Routine Spawn(std::shared_ptr<const BezierSpawnerStyle> style);
    void Rebuild() { StartCoroutine(Spawn(Style)); }

    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnStart() override { Rebuild(); }

private:
    void Scatter(const BezierSpawnerStyle& style);
    void Place(const BezierSpawnerStyle& style, const InterpolatedBezierPoint& at);

    std::optional<SpawnRoot> _spawnRoot;
};

} // namespace ovelin::board
