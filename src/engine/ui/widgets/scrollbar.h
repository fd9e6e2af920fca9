#pragma once

#include "engine/core/event.h"
#include "engine/ui/events/pointer_listener.h"
#include "engine/ui/layout/axis.h"
#include "engine/ui/rect_transform.h"

namespace ovelin::engine {

/// A track with a thumb that shows, and sets, how far a `ScrollView` has been scrolled.
class Scrollbar final : public Component, public IDragListener {
public:
    /// Raised by `SetValue` and by dragging.
    Event<float> ValueChanged;

    /// From 0 at the left or top to 1 at the other end.
    float Value() const { return _value; }
    /// Clamps the value. The scroll view's content moves within this call.
    void SetValue(float value);
    /// Follows the scroll view and tells nobody. `share` is the part of the content that is in
    /// view.
    void Show(float value, float share);

    bool OnGrab(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override { Show(_value, _share); }

private:
    float ThumbStart() const { return _value * (1 - _share); }
    /// Whether there is a thumb, and a parent for it to move in, to be dragged.
    bool HasTrack() const;
    float FractionAt(Vec2 position) const;

    Axis _direction = Axis::Horizontal;
    /// Moves within its parent. Without one, the bar is only a way to scroll from code.
    Handle<RectTransform> _thumb;
    float _value = 0;
    float _share = 1;
    /// From the thumb's start to where it is held, as a fraction of the track.
    float _grip = 0;
};

} // namespace ovelin::engine
