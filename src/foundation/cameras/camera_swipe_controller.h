#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/toggle.h"

namespace ovelin::foundation {

/// A component that is one of a row of screens in the world.
class IScreen {
public:
    virtual ~IScreen() = default;

    /// The position of the camera that shows it; z does not count.
    Vec3 LeftTop;
    /// Its selector.
    Handle<engine::Toggle> Toggle;
};

/// Lets the player drag its camera along a row of screens, and snaps it to one on release.
class CameraSwipeController final : public Component {
public:
    /// In world units.
    static constexpr float NavigateToNextScreenThreshold = 0.15f;

    /// `screens` go from left to right. Call it once; until then nothing is dragged.
    void SetScreens(std::vector<Handle<IScreen>> screens, const Handle<IScreen>& currentScreen);

    void MoveToScreen(const IScreen& screen);
    void OnToggleChanged(const Handle<IScreen>& screen);
    /// Whether there is a screen of that index.
    bool NeedToNavigate(int index) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void Snap(float draggedBy);

    std::vector<Handle<IScreen>> _screens;
    Handle<IScreen> _currentScreen;
    /// Set during a press.
    std::optional<Vec3> _startCameraPosition;
    Vec2 _startMousePosition;
};

} // namespace ovelin::foundation
