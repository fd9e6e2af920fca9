#include "campaign/options/language_item.h"

#include "engine/container/scope.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/localization/localizations.h"

namespace ovelin::campaign {

bool LanguageItem::IsSelected() const {
    // Its services come with those of its popup, when the popup is first asked for.
    return _localization && _localization->Language() == Language;
}

void LanguageItem::Inject(Scope& scope) {
    _localization = scope.Resolve<foundation::LocalizationBehaviour>();
}

void LanguageItem::Fields(FieldList& fields) {
    fields.Add("Language", Language).Add("Text", Text).Add("Button", Button);
    fields.Add("SelectionHighlight", SelectionHighlight).Add("Icon", Icon);
}

Routine LanguageItem::Initialize() {
    const auto response = std::make_shared<foundation::Localizations::LocalizationResponse>();
    WAIT(foundation::Localizations::RequestLocalization(Language, *response));
    // A language whose file cannot be read has been named in the log, and keeps its label.
    if (response->Localization) Text->SetText(response->Localization->LanguageName);
    Button->Clicked.AddListener([this] {
        RequireInjected();
        _localization->ChangeLocalization(Language);
    });
}

} // namespace ovelin::campaign
