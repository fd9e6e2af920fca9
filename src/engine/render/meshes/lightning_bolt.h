#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace ovelin::engine {

class Random;
class Sprite;

/// A flickering bolt that runs through a path of scene objects and follows them as they move.
/// It shows while the component is enabled. Lengths are in world units.
class LightningBolt final : public Renderer {
public:
    /// Destroyed objects are passed over; with fewer than two left, nothing is drawn.
    std::vector<Handle<SceneObject>> Path;
    /// When there is one, no other camera draws the bolt.
    Handle<Camera> ViewCamera;

    /// The range from which each strike takes its width.
    Vec2 TrunkWidth{0.1f, 0.14f};
    /// Seconds until the bolt takes a new shape.
    float StrikeInterval = 0.06f;
    /// The length of one zig or zag, and how far its ends may stray from the straight line.
    float KinkLength = 0.3f;
    float Jitter = 0.15f;
    /// The share of kinks from which a thin branch leaves.
    float Forkiness = 0;

    /// Round pictures, which are drawn out along the bolt: a sharp one over a soft one.
    std::shared_ptr<Sprite> CoreSprite;
    std::shared_ptr<Sprite> GlowSprite;
    Color CoreColor;
    Color GlowColor;

    bool IsSeenBy(const Camera* camera) const override;
    void Draw(DrawList& list) override;
    void Fields(FieldList& fields) override;
    void Validate() const override;

private:
    struct Stroke {
        Vec2 From;
        Vec2 To;
        float Width;
    };

    void AddTrunk(const Stroke& leg, Random& random);
    void AddFork(const Stroke& kink, Random& random);

    // Kept only to reuse its memory.
    std::vector<Stroke> _strokes;
};

} // namespace ovelin::engine
