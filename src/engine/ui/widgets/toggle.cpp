/*
 * Passes every change of state through `SetIsOn`, which updates the mark, then switches off the
 * rest of the group, and raises the event last.
 */
#include "engine/ui/widgets/toggle.h"

namespace ovelin::engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    ShowState();
    if (isOn) SwitchOthersOff();
    ValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick() {
    // In a group a click asks for "on" even if the toggle is on already, which `SetIsOn` then
    // ignores.
    if (IsInteractable()) SetIsOn(!_isOn || Group() != nullptr);
}

void Toggle::Fields(FieldList& fields) {
    Widget::Fields(fields);
    fields.Add("IsOn", _isOn).Add("Mark", _mark);
}

void Toggle::SwitchOthersOff() {
    const ToggleGroup* group = Group();
    if (!group) return;
    for (Toggle* other : group->Object().GetComponentsInChildren<Toggle>(Inactive::Include)) {
        // Groups may be nested: a toggle further down can belong to a nearer group and is left
        // alone.
        if (other != this && !other->IsDestroyed() && other->Group() == group) {
            other->SetIsOn(false);
        }
    }
}

void Toggle::ShowState() {
    if (_mark) _mark->SetActive(_isOn);
}

} // namespace ovelin::engine
