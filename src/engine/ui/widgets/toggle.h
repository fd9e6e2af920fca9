#pragma once

#include "engine/core/event.h"
#include "engine/ui/widgets/widget.h"

namespace ovelin::engine {

/// Of the toggles below it, at most one is on, and a click never switches that one off.
class ToggleGroup final : public Component {};

/// A widget that each click switches on or off.
class Toggle final : public Widget {
public:
    /// Raised with the new state on every change, by a click or from code. In a group, the toggle
    /// that goes off is heard of first.
    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

    void OnPointerClick() override;
    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override { ShowState(); }

private:
    ToggleGroup* Group() const { return Object().GetComponentInParent<ToggleGroup>(); }
    void SwitchOthersOff();
    void ShowState();

    bool _isOn = false;
    /// Active while the toggle is on.
    Handle<SceneObject> _mark;
};

} // namespace ovelin::engine
