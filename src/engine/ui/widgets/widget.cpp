/*
 * Eases a pressed and a disabled look in and out once a frame, and blends them into the tint and
 * distortion of the graphics. The pointer callbacks only set flags; `OnLateFrame` turns these into
 * looks, which `Modify` reads.
 */
#include "engine/ui/widgets/widget.h"

#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace ovelin::engine {
namespace {

constexpr float SecondsToChangeLook = 0.07f;

} // namespace

void Widget::Modify(Appearance& appearance) const {
    appearance.Tint = appearance.Tint * Lerp(Color::White(), PressedTint, _pressedLook) *
                      Lerp(Color::White(), DisabledTint, _disabledLook);
    if (_pressedLook == 0) return;

    const auto* rect = Object().GetComponent<RectTransform>();
    const Vec2 middle = rect ? rect->LocalRect().Center() : Vec2(0);
    const float scale = Lerp(1.0f, PressedScale, _pressedLook);
    Mat4 shrink(scale);
    // Scaling moves the middle towards the origin, and this shift puts it back: at scale 0.94 a
    // middle at x = 100 lands on 94 + 6 = 100.
    shrink[3] = Vec4(GetTransform().PointToWorld({middle, 0}) * (1 - scale), 1);
    appearance.Distortion *= shrink;
}

void Widget::Fields(FieldList& fields) {
    fields.Add("Interactable", _isInteractable)
        .Add("PressedTint", PressedTint)
        .Add("PressedScale", PressedScale)
        .Add("DisabledTint", DisabledTint);
}

void Widget::OnLateFrame() {
    const bool isNew = !std::exchange(_hasBeenShown, true);
    // On the first frame after being enabled a step of 1 reaches the final look at once, so
    // nothing is seen fading in.
    const float step = isNew ? 1 : GetWorld().GetClock().DeltaTime / SecondsToChangeLook;
    _pressedLook = Clamp01(_pressedLook + (IsPressed() ? step : -step));
    _disabledLook = Clamp01(_disabledLook + (_isInteractable ? -step : step));
}

void Widget::OnDisable() {
    // Forgets the pointer, so that a widget disabled while held does not come back pressed.
    _isHeld = false;
    _isUnderPointer = false;
    _hasBeenShown = false;
}

} // namespace ovelin::engine
