#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace ovelin::engine {

class Camera;
class DrawList;
class Graphics;
class Material;

/// A component that cameras draw while it is enabled on an active object. Renderers are drawn by
/// rising `SortingOrder`, then from far to near, then in the order they were first enabled.
class Renderer : public Component {
public:
    int SortingOrder = 0;
    /// Null for plain blending. In a file it is "Material".
    std::shared_ptr<Material> SharedMaterial;

    /// Puts a copy in the place of `SharedMaterial`, unless it is this renderer's copy already.
    const std::shared_ptr<Material>& OwnMaterial();

    /// Whether the camera draws it; by default, whether its culling mask has the object's layer.
    /// Null stands for the screen overlay, which is drawn after all cameras.
    virtual bool IsSeenBy(const Camera* camera) const;
    /// The z by which it is sorted; by default its object's.
    virtual float SortingDepth() const;

    /// Adds its triangles. The list comes with this object's transform, `SharedMaterial` and no
    /// clip. It is called only for pictures that are really drawn, and must not change the game.
    virtual void Draw(DrawList& list) = 0;

    void Fields(FieldList& fields) override;

protected:
    /// Whoever overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

    /// Counts the world's renderers from 1, in the order they were first enabled.
    std::int64_t Serial() const { return _serial; }

private:
    friend class Graphics;

    Graphics* _graphics = nullptr;
    std::int64_t _serial = 0;
    std::weak_ptr<Material> _ownMaterial;
};

/// Picks the renderers that are to be in a picture.
using RendererFilter = std::function<bool(const Renderer&)>;

} // namespace ovelin::engine
