/*
 * Fills a view with a title and one button from the data given at construction, and closes the
 * popup when that button is clicked. The data waits in the popup while the view loads, and
 * `AttachToView` then hands it over.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/text/text.h"
#include "foundation/popups/popup_factory.h"
#include "foundation/popups/popup_view_model.h"

namespace ovelin::foundation {

// `PopupPresenter` fills this by position, so the order of the members matters.
struct OneButtonPopupData {
    std::string Title;
    std::string ButtonTitle;
    std::function<void()> ButtonAction;
};

class OneButtonPopupView final : public Component {
public:
    Handle<Text> Title;
    // Qualified, because the member `Button` hides the type's name within this class.
    Handle<engine::Button> Button;
    Handle<Text> ButtonTitle;

    void Fields(FieldList& fields) override {
        fields.Add("Title", Title).Add("Button", Button).Add("ButtonTitle", ButtonTitle);
    }
};

/// A message.
class OneButtonPopup final : public PopupViewModel<OneButtonPopupView> {
public:
    OneButtonPopup(OneButtonPopupData popupData, const std::shared_ptr<const ViewData>& viewData)
        : PopupViewModel(viewData), _popupData(std::move(popupData)) {}

private:
    void AttachToView() override {
        View->Title->SetText(_popupData.Title);
        View->ButtonTitle->SetText(_popupData.ButtonTitle);
        // Moves the action out of the data, so a second attach would no longer have it to bind.
        BindAnswer(*View->Button, std::move(_popupData.ButtonAction));
    }

    OneButtonPopupData _popupData;
};

using OneButtonPopupFactory = PopupFactory<OneButtonPopup, OneButtonPopupData>;

} // namespace ovelin::foundation
