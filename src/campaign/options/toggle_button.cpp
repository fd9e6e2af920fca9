/*
 * Flips State on a click, reports it and swaps the picture.
 */
#include "campaign/options/toggle_button.h"

#include "engine/render/sprites/sprite.h"
#include "engine/ui/widgets/button.h"

namespace ovelin::campaign {

void ToggleButton::Fields(FieldList& fields) {
    fields.Add("Icon", Icon).Add("OnSprite", OnSprite).Add("OffSprite", OffSprite);
}

void ToggleButton::OnCreate() {
    Object().RequireComponent<Button>().Clicked.AddListener([this] { Toggle(); });
    InvalidateSprite();
}

void ToggleButton::Toggle() {
    State = !State;
    // State is flipped before the call and drawn after it, so a handler that sets it back is shown
    // at once.
    if (OnClick) OnClick(State);
    InvalidateSprite();
}

void ToggleButton::CheckParts() const {
    NeedComponent<Button>();
}

} // namespace ovelin::campaign
