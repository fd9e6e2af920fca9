/*
 * Shifts the camera along x while the pointer is held, and on release animates it to the current
 * screen or to a neighbour. Toggles lead to the same state: a change of one makes its screen the
 * current one and starts a move there. A press is in progress exactly while the start position is
 * set, and `OnEnable` drops one that was interrupted.
 */
#include "foundation/cameras/camera_swipe_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/platform/input/input.h"
#include "engine/scene/world.h"
#include "foundation/animation/animation_extensions.h"
#include "foundation/helpers/vector_helpers.h"

namespace ovelin::foundation {
namespace {

constexpr float MoveDuration = 0.3f;
// At this rate a drag of about 46 pixels reaches the threshold of 0.15 units.
constexpr float UnitsPerPixel = 0.0033f;

} // namespace

void CameraSwipeController::SetScreens(std::vector<Handle<IScreen>> screens,
                                       const Handle<IScreen>& currentScreen) {
    _screens = std::move(screens);
    for (const Handle<IScreen>& screen : _screens) {
        // Captures handles, so a toggle that outlives the controller or the screen calls nothing.
        screen->Toggle->ValueChanged.AddListener([self = Handle(*this), screen](bool) {
            if (self && screen) self->OnToggleChanged(screen);
        });
    }
    // Needs a live screen, since the next line dereferences it. From here on `OnFrame` reacts to
    // the pointer.
    _currentScreen = currentScreen;
    currentScreen->Toggle->SetIsOn(true);
}

void CameraSwipeController::MoveToScreen(const IScreen& screen) {
    // The camera keeps its own depth; only x and y come from the screen.
    const Vec3 target = ChangeZ(screen.LeftTop, GetTransform().LocalPosition().z);
    StartCoroutine(AnimationExtensions::Move(*this, target, "Move camera screen", MoveDuration));
}

void CameraSwipeController::OnToggleChanged(const Handle<IScreen>& screen) {
    _currentScreen = screen;
    MoveToScreen(*screen);
}

bool CameraSwipeController::NeedToNavigate(int index) const {
    return index >= 0 && index < std::ssize(_screens);
}

void CameraSwipeController::OnCreate() {
    Object().GetOrAddComponent<ClipPlayer>();
}

void CameraSwipeController::OnEnable() {
    // A press whose end was missed must not be finished by the tap that closes the curtain.
    if (!_startCameraPosition) return;
    _startCameraPosition.reset();
    // The interrupted drag may have left the camera between two screens.
    if (_currentScreen) MoveToScreen(*_currentScreen);
}

void CameraSwipeController::OnFrame() {
    if (!_currentScreen) return;
    const Input& input = GetWorld().Get<Input>();
    const Vec3 position = GetTransform().LocalPosition();

    if (input.PointerWentDown()) {
        _startCameraPosition = position;
        _startMousePosition = input.PointerPosition();
    }
    // Ignores a pointer that is held but whose press was not seen here.
    if (!_startCameraPosition) return;

    if (input.PointerWentUp()) {
        Snap(position.x - _startCameraPosition->x);
        _startCameraPosition.reset();
    } else if (input.IsPointerHeld()) {
        const float moved = input.PointerPosition().x - _startMousePosition.x;
        // The minus makes the picture follow the finger: 100 pixels to the right move the camera
        // 0.33 units to the left.
        GetTransform().SetLocalPosition(AddX(position, -UnitsPerPixel * moved));
        // The camera has taken up this movement already; without the new start it would be added
        // again in the next frame.
        _startMousePosition = input.PointerPosition();
    }
}

void CameraSwipeController::Snap(float draggedBy) {
    const auto current = std::ranges::find(_screens, _currentScreen) - _screens.begin();
    const int candidate = static_cast<int>(current) + (draggedBy > 0 ? 1 : -1);
    // From screen 0, a drag of 0.2 goes to screen 1, one of 0.1 is too short, and one of -0.2 asks
    // for screen -1, which does not exist.
    if (std::abs(draggedBy) >= NavigateToNextScreenThreshold && NeedToNavigate(candidate)) {
        _currentScreen = _screens[candidate];
        _currentScreen->Toggle->SetIsOn(true);
    }
    // Also brings the camera back when the screen stays the same.
    MoveToScreen(*_currentScreen);
}

} // namespace ovelin::foundation
