/*
 * Turns a value and a share into the thumb's anchors, and a pointer position back into a value.
 * `SetValue`, which drags go through too, raises its event after the thumb has moved; `Show` moves
 * the thumb without raising it, so a listener may answer with `Show` and start no loop.
 */
#include "engine/ui/widgets/scrollbar.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace ovelin::engine {
namespace {

/// A shorter thumb would be hard to take hold of.
constexpr float LeastShare = 0.1f;

} // namespace

void Scrollbar::SetValue(float value) {
    if (Clamp01(value) == _value) return;
    Show(value, _share);
    ValueChanged.Raise(_value);
}

void Scrollbar::Show(float value, float share) {
    _value = Clamp01(value);
    _share = std::clamp(share, LeastShare, 1.0f);
    if (!_thumb) return;

    const float start = ThumbStart();
    const float end = start + _share;
    // Anchors count upwards but the value counts downwards, hence the flip: value 0 with share
    // 0.25 puts a vertical thumb at 0.75 to 1.
    _thumb->SetAnchors(_direction == Axis::Horizontal ? Anchors{{start, 0}, {end, 1}}
                                                      : Anchors{{0, 1 - end}, {1, 1 - start}});
}

bool Scrollbar::OnGrab(Vec2 position) {
    if (!HasTrack()) return false;
    _grip = FractionAt(position) - ThumbStart();
    // A press beside the thumb takes it by its middle, so the next drag centres it on the pointer.
    if (_grip < 0 || _grip > _share) _grip = _share / 2;
    return true;
}

void Scrollbar::OnDrag(Vec2 position) {
    // The thumb's start has only `1 - _share` of the track to travel. With share 0.2 and grip 0.1,
    // a pointer at 0.5 gives 0.4 / 0.8 = 0.5. A share of 1 would divide by zero.
    if (HasTrack() && _share < 1) SetValue((FractionAt(position) - _grip) / (1 - _share));
}

void Scrollbar::Fields(FieldList& fields) {
    fields.Add("Direction", _direction).Add("Thumb", _thumb);
}

bool Scrollbar::HasTrack() const {
    return _thumb && _thumb->Object().Parent();
}

float Scrollbar::FractionAt(Vec2 position) const {
    SceneObject& track = *_thumb->Object().Parent();
    const Rect rect = RectTransform::Of(track).LocalRect();
    const Vec2 fraction = (ScreenToLocal(track, position) - rect.Min) / rect.Size();
    return _direction == Axis::Horizontal ? fraction.x : 1 - fraction.y;
}

} // namespace ovelin::engine
