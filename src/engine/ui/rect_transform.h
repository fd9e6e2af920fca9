#pragma once

#include <array>
#include <optional>

#include "engine/animation/animated_property.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/anchors.h"

namespace ovelin::engine {

/// Gives an object a rectangle that holds on to its parent's. The object's origin is the pivot.
///
/// It and the `Transform` always agree: moving either moves the other at once, and so does a change
/// of the parent's rectangle. In a file, the object's "position" is the anchored position.
/// A parent without a rectangle counts as a point. Clips can drive its "anchoredPosition".
class RectTransform final : public Component, public IAnimatable {
public:
    RectTransform() = default;
    explicit RectTransform(Anchors anchors) : _anchors(anchors) {}

    /// The object's rectangle. One that has none is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Anchors GetAnchors() const { return _anchors; }
    void SetAnchors(Anchors anchors);

    /// In fractions from the lower left corner. Unless it is set, it is the middle of the anchors.
    Vec2 Pivot() const { return _pivot.value_or(_anchors.Center()); }
    /// Keeps the anchored position, so the rectangle moves.
    void SetPivot(Vec2 pivot);

    /// In the object's own space.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// Keeps the anchors: along an axis that stretches, the size goes on following the parent's.
    void SetSize(Vec2 size);
    /// The same for one axis: 0 is the width and 1 the height.
    void SetSize(int axis, float size);

    /// Clockwise from the lower left.
    std::array<Vec3, 4> WorldCorners() const;

    std::optional<AnimatedProperty> FindProperty(std::string_view name) override;
    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;
    void OnParentChanged() override;

private:
    Rect AnchoredRegion() const;
    Rect RectWithin(const Rect& region) const;
    Vec2 ReferenceWithin(const Rect& region) const;
    bool WasMoved() const;
    void Place(Vec2 anchoredPosition);

    Anchors _anchors;
    std::optional<Vec2> _pivot;
    /// What the size exceeds the anchored region by; the whole size where nothing stretches.
    Vec2 _extraSize{0};
    /// Taken off the anchored region at the left, bottom, right and top.
    Vec4 _margins{0};

    // As `Place` last left them. Until it is created, the parent can change unnoticed.
    Vec2 _anchoredPosition{0};
    Vec2 _reference{0};
    Vec2 _localPosition{0};
    std::optional<Rect> _rect;
    bool _isFollowingParent = false;
};

} // namespace ovelin::engine
