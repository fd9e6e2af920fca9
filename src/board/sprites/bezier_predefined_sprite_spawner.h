#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/curves/bezier_curve.h"
#include "board/sprites/spawn_root.h"
#include "board/style_asset.h"
#include "engine/render/sprites/sprite_renderer.h"

namespace ovelin::board {

/// The place of one sprite of a `BezierPredefinedSpriteSpawnerStyle`.
struct SpriteSpawn {
    /// Outwards from the outline.
    float NormalOffset = 0;
    /// Along the outline, from the bottom of the shape.
    float ShapeOffset = 0;
    float Scale = 0;

    void Fields(FieldList& fields);
};

struct BezierPredefinedSpriteSpawnerStyle final : StyleAsset<BezierPredefinedSpriteSpawnerStyle> {
    /// The frames that the set can show.
    std::vector<std::shared_ptr<Sprite>> Sprites;
    std::vector<SpriteSpawn> Spawns;
    int DefaultSpriteIndex = 0;
    /// These two are added to each spawn's own offsets.
    float NormalOffset = 0;
    float Offset = 0;
    float Alpha = 1;
    /// Of the sprites and of the distances along the outline.
    float ScaleMultiplier = 1;
    float DistanceMultiplier = 1;

    void Fields(FieldList& fields);
};

/// Places a fixed set of sprites along a curve, which all show the same frame, and only while the
/// component is enabled. A frame outside the style is a `std::out_of_range`.
class BezierPredefinedSpriteSpawner final : public Component {
public:
    std::shared_ptr<BezierPredefinedSpriteSpawnerStyle> Style;
    Handle<BezierCurve> Curve;
    /// A spawn replaces its alpha by the style's.
    engine::Color Color;

    /// Spawns `Style`, the first time that it is called or the component starts.
    void Start();
    /// Replaces the sprites.
    void Spawn(const BezierPredefinedSpriteSpawnerStyle& style);
    void Rebuild() { Spawn(*Style); }

    const std::vector<Handle<SpriteRenderer>>& Renderers() const { return _renderers; }
    void SwapSprite(int index);
    void SwapRendererSprite(SpriteRenderer& renderer, int index) const;
    void SetColor(engine::Color color);

    float FindMiddleT() const { return Curve->FindMiddleT(); }
    /// Wraps a fraction of a closed curve into [0, 1].
    static float GetPercent(float t);

    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnStart() override { Start(); }
    void OnEnable() override { ShowSprites(true); }
    void OnDisable() override { ShowSprites(false); }

private:
    InterpolatedBezierPoint WalkFromTheBottom(float distance) const;
    void ShowSprites(bool areShown);

    std::optional<SpawnRoot> _spawnRoot;
    std::vector<Handle<SpriteRenderer>> _renderers;
};

} // namespace ovelin::board
