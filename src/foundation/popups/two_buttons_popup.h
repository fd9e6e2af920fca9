/*
 * Fills a view with a title and two buttons, each with its own caption and action. Either button
 * closes the popup after its action has run, so a caller learns the answer from which action was
 * called. The data is kept in the popup until the view is there to take it.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/text/text.h"
#include "foundation/popups/popup_factory.h"
#include "foundation/popups/popup_view_model.h"

namespace ovelin::foundation {

// Filled by position in `PopupPresenter::Show`: title, both captions, both actions. Swapping two
// members of the same type would still compile and would exchange the buttons' captions or
// actions.
struct TwoButtonsPopupData {
    std::string Title;
    std::string LeftButtonTitle;
    std::string RightButtonTitle;
    std::function<void()> LeftButtonAction;
    std::function<void()> RightButtonAction;
};

class TwoButtonsPopupView final : public Component {
public:
    Handle<Text> Title;
    Handle<Button> LeftButton;
    Handle<Button> RightButton;
    Handle<Text> LeftButtonTitle;
    Handle<Text> RightButtonTitle;

    void Fields(FieldList& fields) override {
        // These names are the keys under which the view's handles are stored, so renaming one
        // means changing the authored views as well.
        fields.Add("Title", Title).Add("LeftButton", LeftButton).Add("RightButton", RightButton);
        fields.Add("LeftButtonTitle", LeftButtonTitle).Add("RightButtonTitle", RightButtonTitle);
    }
};

/// A question.
class TwoButtonsPopup final : public PopupViewModel<TwoButtonsPopupView> {
public:
    TwoButtonsPopup(TwoButtonsPopupData popupData, const std::shared_ptr<const ViewData>& viewData)
        : PopupViewModel(viewData), _popupData(std::move(popupData)) {}

private:
    // Every handle is used without a check, so the view must have all five set.
    void AttachToView() override {
        View->Title->SetText(_popupData.Title);
        View->LeftButtonTitle->SetText(_popupData.LeftButtonTitle);
        View->RightButtonTitle->SetText(_popupData.RightButtonTitle);
        // The actions are moved out and live on in the click bindings; `_popupData` cannot supply
        // them a second time.
        BindAnswer(*View->LeftButton, std::move(_popupData.LeftButtonAction));
        BindAnswer(*View->RightButton, std::move(_popupData.RightButtonAction));
    }

    TwoButtonsPopupData _popupData;
};

using TwoButtonsPopupFactory = PopupFactory<TwoButtonsPopup, TwoButtonsPopupData>;

} // namespace ovelin::foundation
