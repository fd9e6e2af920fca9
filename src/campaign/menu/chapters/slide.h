#pragma once

#include "campaign/progress/level_data.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace ovelin::campaign {

/// The tile of one level in the strip. Its object needs an `Animator` with the flags "FromTop" and
/// "Selected" and the state "SlideFromTop".
class Slide final : public Component {
public:
    Handle<engine::Button> Button;
    Handle<SceneObject> Lock;
    Handle<SceneObject> Reward;
    /// The goal's icon.
    Handle<Image> Preview;
    Handle<engine::Text> Text;
    /// All that is seen of it, which is switched off while `BoundsCheck` is off the screen.
    Handle<SceneObject> PetriParent;
    Handle<RectTransform> BoundsCheck;

    // Whoever makes a tile sets these before its first frame.
    LevelDataPtr Level;
    int ChapterNumber = 0;
    /// Its place among its chapter's tiles, from 1.
    int NumberInLab = 0;

    bool IsSelected() const { return _isSelected; }
    /// Hands it to the main screen, and deselects its siblings.
    void Select();
    void Deselect();
    /// Shows the level's state.
    void Invalidate();

    void Fields(FieldList& fields) override;
    void CheckParts() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    Routine RestAnimator();

    Handle<Animator> _animator;
    Handle<Camera> _mainCamera;
    RoutineHandle _resting;
    double _nextVisibilityCheck = 0;
    bool _isSelected = false;
};

} // namespace ovelin::campaign
