#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "campaign/publishing_settings.h"
#include "engine/platform/desktop/share_sheet.h"
#include "engine/platform/desktop/system_language.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
}

namespace ovelin::campaign {

/// Recommends the game to others.
class Sharing {
public:
    Sharing(std::shared_ptr<foundation::LocalizationBehaviour> localizationBehaviour,
            std::shared_ptr<IShareSheet> shareSheet, std::shared_ptr<PublishingSettings> settings);

    /// The store's two-letter code of the country that suits a language.
    static std::string_view GetStoreNameFromLanguage(SystemLanguage language);

    bool IsAvalible = true;
    /// The web site at first, and the store's page from the first share on.
    std::string AppUrl;

    /// Shows the share sheet with a recommendation and the store's page.
    void Share();
    void Invalidate();

private:
    std::shared_ptr<foundation::LocalizationBehaviour> _localizationBehaviour;
    std::shared_ptr<IShareSheet> _shareSheet;
    std::shared_ptr<PublishingSettings> _settings;
};

} // namespace ovelin::campaign
