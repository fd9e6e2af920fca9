#pragma once

#include <optional>

#include "engine/ui/widgets/scrollbar.h"

namespace ovelin::engine {

/// Slides its content, a child, along one axis: by dragging, by the wheel or by a scrollbar.
/// A throw glides on, and what is pulled past an end springs back. A `Mask` hides the overhang.
class ScrollView final : public Component, public IDragListener {
public:
    bool OnGrab(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnRelease() override;
    void OnWheel(Vec2 notches) override;

    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Drag {
        /// The sum of the pointer's place and the offset, which a drag keeps.
        float Anchor = 0;
        float LastPointer = 0;
    };

    /// A length or a place along the axis, counted rightwards or downwards.
    float Along(Vec2 vector) const;
    float PointerAlong(Vec2 position) const;
    float Overhang() const;
    /// How far the content's start lies before the view's.
    float Offset() const;
    void SetOffset(float offset);
    float NearestRestingOffset(float offset) const;
    void Glide(float seconds);
    void ScrollTo(float fraction);

    Axis _direction = Axis::Horizontal;
    Handle<RectTransform> _content;
    Handle<Scrollbar> _scrollbar;

    Handle<RectTransform> _view;
    DisposablePtr _scrollbarSubscription;
    std::optional<Drag> _drag;
    bool _isHeld = false;
    float _velocity = 0;
};

} // namespace ovelin::engine
