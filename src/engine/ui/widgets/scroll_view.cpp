/*
 * Moves a content rectangle along one axis by an offset that is 0 at its start and equals the
 * overhang at its end. A drag sets the offset directly and keeps a smoothed velocity, which
 * `Glide` spends in the late frame once the view is let go. The wheel only adds to that velocity.
 * The scrollbar is told the outcome each late frame, and its own changes come back through
 * `ScrollTo`.
 */
#include "engine/ui/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace ovelin::engine {
namespace {

// Rates per second at which something dies away.
constexpr float GlideFriction = 4;
constexpr float FrictionPastAnEnd = 30;
constexpr float SpringRate = 14;
constexpr float ThrowMemory = 25;

// In canvas units, and canvas units per second.
constexpr float UnitsPerNotch = 140;
constexpr float LongestPull = 160;
constexpr float CloseEnough = 0.1f;
constexpr float RestingSpeed = 8;
/// A press on content that moves faster than this only stops it.
constexpr float CatchingSpeed = 200;

/// The part that is left after `seconds`.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// Gives way ever less, like a rubber band.
float Resist(float pull) {
    // Small pulls move the content by about half, a pull of 320 by 80, and no pull quite reaches
    // `LongestPull`.
    return pull * LongestPull / (std::abs(pull) + 2 * LongestPull);
}

} // namespace

bool ScrollView::OnGrab(Vec2 /*position*/) {
    _isHeld = true;
    // Any glide stops here, but only a fast one makes the result true.
    return std::abs(std::exchange(_velocity, 0)) > CatchingSpeed;
}

void ScrollView::OnDrag(Vec2 position) {
    const float pointer = PointerAlong(position);
    // Anchoring the pointer to the current offset keeps content between the ends from jumping.
    // With the pointer at 50 and an offset of 30 the anchor is 80, so moving to 40 asks for an
    // offset of 40.
    if (!_drag) _drag = Drag{pointer + Offset(), pointer};

    const float wanted = _drag->Anchor - pointer;
    const float resting = NearestRestingOffset(wanted);
    SetOffset(resting + Resist(wanted - resting));

    const float seconds = GetWorld().GetClock().DeltaTime;
    // Avoids a division by zero. `LastPointer` stays as it was, so the movement counts in the next
    // frame that takes time.
    if (seconds <= 0) return;
    const float speed = (std::exchange(_drag->LastPointer, pointer) - pointer) / seconds;
    // Blending by elapsed time evens out jerky movements alike at any frame rate; 1/60 second
    // keeps about two thirds of the old velocity.
    _velocity = Lerp(speed, _velocity, Decay(ThrowMemory, seconds));
}

void ScrollView::OnRelease() {
    _isHeld = false;
    _drag.reset();
}

// Speed that decays at a rate covers speed / rate in all, so multiplying by the friction makes a
// notch travel about 140 units.
void ScrollView::OnWheel(Vec2 notches) {
    // Most mice have only the vertical wheel, so either wheel moves either kind of view.
    if (!_isHeld) _velocity += (notches.x - notches.y) * UnitsPerNotch * GlideFriction;
}

void ScrollView::Fields(FieldList& fields) {
    fields.Add("Direction", _direction).Add("Content", _content).Add("Scrollbar", _scrollbar);
}

void ScrollView::Validate() const {
    if (!_content || _content->Object().Parent() != &Object()) {
        throw DataError("the Content of a ScrollView must be one of its children");
    }
}

void ScrollView::OnCreate() {
    _view = RectTransform::Of(Object());
    if (!_scrollbar) return;
    _scrollbarSubscription =
        _scrollbar->ValueChanged.Subscribe([this](float value) { ScrollTo(value); });
}

void ScrollView::OnLateFrame() {
    if (!_isHeld) Glide(GetWorld().GetClock().DeltaTime);
    if (!_scrollbar) return;

    // Content of 500 in a view of 200 overhangs by 300 and gives a handle of 1 - 300 / 500 = 0.4.
    // Without an overhang there is nothing to divide by.
    const float overhang = Overhang();
    if (overhang <= 0) _scrollbar->Show(_scrollbar->Value(), 1);
    else _scrollbar->Show(Offset() / overhang, 1 - overhang / std::abs(Along(_content->Size())));
}

void ScrollView::OnDisable() {
    OnRelease();
    _velocity = 0;
}

void ScrollView::OnDestroy() {
    // The callback captures `this`, so it must not outlive the view.
    if (_scrollbarSubscription) _scrollbarSubscription->Dispose();
}

float ScrollView::Along(Vec2 vector) const {
    // Local y grows upwards, while a vertical offset grows downwards.
    return _direction == Axis::Horizontal ? vector.x : -vector.y;
}

float ScrollView::PointerAlong(Vec2 position) const {
    return Along(ScreenToLocal(Object(), position));
}

float ScrollView::Overhang() const {
    return (_content->Size() - _view->Size())[IndexOf(_direction)];
}

float ScrollView::Offset() const {
    const auto start = [](const Rect& rect) { return Vec2(rect.Min.x, rect.Max.y); };
    const Vec2 origin(_content->GetTransform().LocalPosition());
    // Compares the top left corners in the view's space. The content's local position is in that
    // space only because `Validate` insists on a direct child.
    return Along(start(_view->LocalRect()) - origin - start(_content->LocalRect()));
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = _content->AnchoredPosition();
    // `Along` flips the sign for a vertical view: going from offset 30 to 50 raises the content by
    // 20.
    position[IndexOf(_direction)] += Along(Vec2(Offset() - offset));
    _content->SetAnchoredPosition(position);
}

float ScrollView::NearestRestingOffset(float offset) const {
    const float overhang = Overhang();
    if (overhang >= 0) return std::clamp(offset, 0.0f, overhang);

    // Content that does not fill the view rests where its pivot says.
    const Vec2 pivot = _content->Pivot();
    // The overhang is negative here: content of 100 in a view of 300 gives -200, and a pivot of
    // 0.5 centres it at -100.
    return overhang * (_direction == Axis::Horizontal ? pivot.x : 1 - pivot.y);
}

void ScrollView::Glide(float seconds) {
    const float before = Offset();
    const float moved = before + _velocity * seconds;
    const float resting = NearestRestingOffset(moved);
    // The exact comparison works because `clamp` returns an offset between the ends unchanged.
    _velocity *= Decay(moved == resting ? GlideFriction : FrictionPastAnEnd, seconds);
    if (std::abs(_velocity) < RestingSpeed) _velocity = 0;

    const float excess = (moved - resting) * Decay(SpringRate, seconds);
    // Decay alone would never quite arrive, so the last bit is skipped.
    const float after = std::abs(excess) < CloseEnough ? resting : resting + excess;
    if (after != before) SetOffset(after);
}

void ScrollView::ScrollTo(float fraction) {
    // During a drag the pointer decides the offset, and the scrollbar must not pull against it.
    if (_drag) return;
    _velocity = 0;
    SetOffset(NearestRestingOffset(fraction * Overhang()));
}

} // namespace ovelin::engine
