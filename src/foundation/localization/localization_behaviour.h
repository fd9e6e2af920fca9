#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/platform/desktop/system_language.h"
#include "engine/scene/component.h"
#include "foundation/localization/ovelin_localization.h"

namespace ovelin::foundation {

/// Keeps the texts of the current language, and remembers which the player chose.
///
/// Before its first frame it loads the stored language, or on a first start the device's. When that
/// cannot be had, it loads English. It needs the world's `Preferences` and `Device`.
class LocalizationBehaviour : public Component {
public:
    using Record = std::shared_ptr<const OvelinLocalization>;

    static constexpr const char* LanguageSettingKey = "Language";

    /// Throws `DataError` when what is stored names no language.
    static SystemLanguage GetLanguageFromSettings();

    /// Null until the first load. A record never changes: each load makes a new one.
    const Record& Localization() const { return _localization; }
    SystemLanguage Language() const { return _language; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsLanguageSelected() const;

    /// Loads the language and stores the choice. A load that fails is logged and changes no text.
    void ChangeLocalization(SystemLanguage language);
    /// The same without storing anything.
    void LoadLocalization(SystemLanguage language);

    /// Raised with the new record.
    Event<const Record&> LocalizationChanged;

protected:
    void OnStart() override;
    virtual void OnLocalizationChanged(const Record& localization);

private:
    Routine Initialize();
    Routine LoadPreferredLanguage();
    Routine SetLocalizationInternal(SystemLanguage language);
    Routine SafeSetLocalizationInternal(SystemLanguage language);

    Record _localization;
    SystemLanguage _language{};
    bool _isInitialized = false;
};

} // namespace ovelin::foundation
