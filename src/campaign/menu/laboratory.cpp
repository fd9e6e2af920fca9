/*
 * Switches on the menu's camera, and reports a level that failed to load in a popup. The popup's
 * presenter is resolved only when it is needed, from the scope that Inject has kept, so injection
 * must come before ShowLevelFailure.
 */
#include "campaign/menu/laboratory.h"

#include "engine/container/scope.h"
#include "engine/scene/scene_object.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/popups/popup_presenter.h"

namespace ovelin::campaign {

void Laboratory::Show() {
    MainCamera->Object().SetActive(true);
}

void Laboratory::ShowLevelFailure() {
    const auto scope = _scope.lock();
    const auto& texts = *_localization->Localization();
    scope->Resolve<foundation::PopupPresenter>()->Show(texts.MainMenu_LevelFailedToLoad,
                                                       texts.Common_Ok, [] {});
}

void Laboratory::Inject(Scope& scope) {
    _localization = scope.Resolve<foundation::LocalizationBehaviour>();
    // Held weakly, so that this component does not prolong the scope's life; the scope must still
    // exist when a failure is shown.
    _scope = Share(scope);
}

void Laboratory::Fields(FieldList& fields) {
    fields.Add("MainCamera", MainCamera);
}

void Laboratory::CheckParts() const {
    NeedFields({{MainCamera, "MainCamera"}});
}

} // namespace ovelin::campaign
