#pragma once

#include "foundation/screens/view_model.h"

namespace ovelin::campaign {

class InitialGreetingView final : public Component {
public:
    Handle<Button> OkButton;

    void Fields(FieldList& fields) override { fields.Add("OkButton", OkButton); }
};

/// A welcome that its one button dismisses. The main menu has it ready, and does not open it.
class InitialGreetingEvent final : public foundation::ViewModel<InitialGreetingView> {
public:
    using ViewModel::ViewModel;

    /// The arrival of the main menu is no occasion for it.
    void OnLabLoaded() const {}

private:
    void AttachToView() override {
        BindClick(*View->OkButton, [this] { Dispose(); });
    }
};

} // namespace ovelin::campaign
