#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_listener.h"
#include "engine/ui/graphic_modifier.h"

namespace ovelin::engine {

/// Something to press. All graphics on and below its object show whether it is pressed or
/// disabled, while their own colours and the object's scale stay free for others to animate.
class Widget : public Component, public IPointerListener, public IGraphicModifier {
public:
    Color PressedTint{0.85f, 0.85f, 0.85f, 1};
    float PressedScale = 0.94f;
    Color DisabledTint{0.7f, 0.7f, 0.7f, 0.5f};

    /// One that is not interactable still shields what lies under it from the pointer.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Whether it is held down with the pointer still on it.
    bool IsPressed() const { return _isInteractable && _isHeld && _isUnderPointer; }

    void OnPointerEnter() override { _isUnderPointer = true; }
    void OnPointerExit() override { _isUnderPointer = false; }
    void OnPointerDown(Vec2 /*position*/) override { _isHeld = _isUnderPointer = true; }
    void OnPointerUp() override { _isHeld = false; }

    void Modify(Appearance& appearance) const override;
    void Fields(FieldList& fields) override;

protected:
    bool IsUnderPointer() const { return _isUnderPointer; }

    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool _isInteractable = true;
    bool _isHeld = false;
    bool _isUnderPointer = false;

    // How far each look has been eased in, from 0 to 1.
    float _pressedLook = 0;
    float _disabledLook = 0;
    bool _hasBeenShown = false;
};

} // namespace ovelin::engine
