/*
 * Chooses the language at start, loads its record and tells subscribers. `OnStart` runs
 * `Initialize`, which tries the stored or the device's language and turns to English if no record
 * came of it. Explicit changes go through `ChangeLocalization`, which stores the choice and then
 * uses the same load as everything else.
 */
#include "foundation/localization/localization_behaviour.h"

#include <string>

#include "engine/platform/device.h"
#include "engine/platform/preferences/preferences.h"
#include "engine/scene/world.h"
#include "foundation/async/global_runner.h"
#include "foundation/localization/localizations.h"

namespace ovelin::foundation {

SystemLanguage LocalizationBehaviour::GetLanguageFromSettings() {
    const std::string name = World::Current().Get<Preferences>().GetString(LanguageSettingKey);
    const auto language = ParseSystemLanguage(name);
    if (!language) throw DataError(fmt::format("The stored language \"{}\" is unknown", name));
    return *language;
}

bool LocalizationBehaviour::IsLanguageSelected() const {
    return GetWorld().Get<Preferences>().HasKey(LanguageSettingKey);
}

void LocalizationBehaviour::ChangeLocalization(SystemLanguage language) {
    // Stored first, so that whoever hears of the change finds the language selected.
    auto& preferences = GetWorld().Get<Preferences>();
    preferences.SetString(LanguageSettingKey, std::string(NameOf(language)));
    preferences.Flush();
    LoadLocalization(language);
}

void LocalizationBehaviour::LoadLocalization(SystemLanguage language) {
    StartCoroutine(SetLocalizationInternal(language));
}

void LocalizationBehaviour::OnStart() {
    StartCoroutine(Initialize());
}

// Subscribers hear of a change through this base version, so an override that leaves it out
// silences `LocalizationChanged`.
void LocalizationBehaviour::OnLocalizationChanged(const Record& localization) {
    LocalizationChanged.Raise(localization);
}

Routine LocalizationBehaviour::Initialize() {
    WAIT(InternalRoutine(LoadPreferredLanguage()));
    // English is started as a coroutine of its own and not awaited, so the flag below does not
    // tell whether it has loaded. Nor is it stored as the choice.
    if (!_localization) LoadLocalization(SystemLanguage::English);
    _isInitialized = true;
}

Routine LocalizationBehaviour::LoadPreferredLanguage() {
    if (IsLanguageSelected()) {
        WAIT(SetLocalizationInternal(GetLanguageFromSettings()));
        co_return;
    }
    const SystemLanguage language = GetWorld().Get<Device>().Language;
    WAIT(SafeSetLocalizationInternal(language));
    // The load above set the record but raised no event. This stores the language and loads it
    // again, and that second load tells the subscribers. A device language without a file is thus
    // never stored.
    if (_localization) ChangeLocalization(language);
}

Routine LocalizationBehaviour::SetLocalizationInternal(SystemLanguage language) {
    const auto response = std::make_shared<Localizations::LocalizationResponse>();
    WAIT(Localizations::RequestLocalization(language, *response));
    // Reached only when the request did not throw, so a failed load leaves the old record and
    // language. Both are set before the event, so that a subscriber who reads them finds the new
    // ones.
    _localization = response->Localization;
    _language = language;
    OnLocalizationChanged(response->Localization);
}

Routine LocalizationBehaviour::SafeSetLocalizationInternal(SystemLanguage language) {
    const auto response = std::make_shared<Localizations::LocalizationResponse>();
    WAIT(Localizations::TryRequestLocalization(language, *response));
    if (!response->Localization) co_return;
    _localization = response->Localization;
    _language = language;
}

} // namespace ovelin::foundation
