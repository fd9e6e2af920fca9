#pragma once

#include "campaign/options/options_popup.h"

namespace ovelin::campaign {

/// Opens the options.
class OptionsButton final : public Component {
public:
    Handle<engine::Button> Button;
    Handle<campaign::OptionsPopup> OptionsPopup;

    void Fields(FieldList& fields) override {
        fields.Add("Button", Button).Add("OptionsPopup", OptionsPopup);
    }

private:
    void OnStart() override {
        Button->Clicked.AddListener([this] { OptionsPopup->ShowPopup(); });
    }
};

/// Makes its object's button close the panel that it is on, such as the credits, by clearing the
/// flag "Show" of the nearest `Animator` above it.
class CloseCreditsButton final : public Component {
private:
    void OnCreate() override {
        Object().RequireComponent<Button>().Clicked.AddListener(
            [this] { Object().RequireComponentInParent<Animator>().SetFlag("Show", false); });
    }
};

} // namespace ovelin::campaign
