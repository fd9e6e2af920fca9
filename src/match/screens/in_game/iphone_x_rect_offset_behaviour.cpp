/*
 * Shifts a rectangle sideways when the screen is found in left-hand landscape with a notch. The
 * start position is read once, and later frames do layout work only when the orientation differs
 * from the last one handled.
 */
#include "match/screens/in_game/iphone_x_rect_offset_behaviour.h"

#include "engine/scene/world.h"

namespace ovelin::match {
namespace {

constexpr Vec2 NotchOffset{37.2f, 0};

} // namespace

void IphoneXRectOffsetBehaviour::OnStart() {
    _rect = Object().GetComponent<RectTransform>();
    if (_rect) _startPosition = _rect->AnchoredPosition();
}

void IphoneXRectOffsetBehaviour::OnFrame() {
    const Orientation orientation = CurrentOrientation();
    if (!_rect || orientation == _invalidatedOrientation) return;

    const Screen& screen = GetWorld().GetScreen();
    const bool hasNotch = static_cast<float>(screen.Size.x) - screen.SafeArea().Size().x > 1;
    if (hasNotch && orientation == Orientation::LandscapeLeft) {
        // Counted from the start position and not from the current one, so turning to this side a
        // second time gives the same place and does not add another 37.2.
        _rect->SetAnchoredPosition(_startPosition + NotchOffset);
    }
    _invalidatedOrientation = orientation;
}

// A window does not tell which way it is held, but its shape and the side of its notch do.
IphoneXRectOffsetBehaviour::Orientation IphoneXRectOffsetBehaviour::CurrentOrientation() const {
    const Screen& screen = GetWorld().GetScreen();
    if (screen.Aspect() < 1) return Orientation::Portrait;
    return screen.Insets.x >= screen.Insets.z ? Orientation::LandscapeLeft
                                              : Orientation::LandscapeRight;
}

} // namespace ovelin::match
