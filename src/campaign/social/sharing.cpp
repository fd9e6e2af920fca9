/*
 * Puts together a recommendation in the player's language with the address of the store page, and
 * hands it to the share sheet. The address is rebuilt from the shared settings on each share.
 */
#include "campaign/social/sharing.h"

#include <utility>

#include <fmt/core.h>

#include "foundation/localization/localization_behaviour.h"

namespace ovelin::campaign {

// `AppUrl` is declared before `_settings`, so `settings` is read before it is moved from.
Sharing::Sharing(std::shared_ptr<foundation::LocalizationBehaviour> localizationBehaviour,
                 std::shared_ptr<IShareSheet> shareSheet,
                 std::shared_ptr<PublishingSettings> settings)
    : AppUrl(settings->WebSite),
      _localizationBehaviour(std::move(localizationBehaviour)),
      _shareSheet(std::move(shareSheet)),
      _settings(std::move(settings)) {}

// A language without a case of its own gets "au". The view refers to a string literal, so it stays
// valid.
std::string_view Sharing::GetStoreNameFromLanguage(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "us";
        case SystemLanguage::German: return "de";
        case SystemLanguage::Japanese: return "jp";
        case SystemLanguage::Portuguese: return "pt";
        case SystemLanguage::Romanian: return "ro";
        case SystemLanguage::Russian: return "ru";
        case SystemLanguage::SerboCroatian: return "hr";
        case SystemLanguage::Slovak: return "sk";
        case SystemLanguage::Slovenian: return "si";
        case SystemLanguage::Spanish: return "es";
        default: return "au";
    }
}

void Sharing::Share() {
    const auto& texts = _localizationBehaviour->Localization();
    // Without loaded texts there is nothing to say, so no sheet opens.
    if (!IsAvalible || !texts) return;
    // Has to come before the message is formatted, or the first share would carry the web site.
    Invalidate();
    _shareSheet->Show(fmt::format("{} {}", texts->Share_IRecommend, AppUrl));
}

void Sharing::Invalidate() {
    IsAvalible = true;
    AppUrl = fmt::format("https://{}/store/apps/details?id={}", _settings->StoreHost,
                         _settings->PackageIdentifier);
}

} // namespace ovelin::campaign
