#pragma once

#include <memory>

#include "engine/animation/animated_property.h"
#include "engine/ui/rect_transform.h"

namespace ovelin::engine {

class DrawList;
class Material;

/// Something that a canvas shows within a rectangle. A canvas draws its graphics in the order of
/// the tree, so children cover their parents and later siblings cover earlier ones.
/// Clips can drive its "color" and "alpha".
class Graphic : public Component, public IAnimatable {
public:
    /// Whether the pointer finds its rectangle, however transparent it is.
    bool CatchesPointer = true;
    /// Null for plain blending. In a file it is "Material".
    std::shared_ptr<Material> SharedMaterial;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    RectTransform& GetRect() const;
    /// Whether it is running below a canvas, with no disabled canvas above it.
    bool IsShown() const;

    /// Adds its triangles in its object's own space. The list comes with the transform, material
    /// and clip. `tint` is what widgets and groups ask for, without the graphic's own colour.
    virtual void Draw(DrawList& list, Color tint) = 0;

    std::optional<AnimatedProperty> FindProperty(std::string_view name) override;
    void Fields(FieldList& fields) override;

protected:
    /// Whoever overrides this calls it too.
    void OnCreate() override { GetRect(); }

private:
    Color _color;
    mutable Handle<RectTransform> _rect;
};

} // namespace ovelin::engine
