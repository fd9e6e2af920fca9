/*
 * Wires the buttons of the options menu to the services that Inject resolves and to the language
 * and credits panels. OnStart copies the mute state into the two switches and adds the listeners;
 * from then on OnFrame polls the current flag and the sign-in. Showing and hiding only sets a flag
 * of the Animator, so the component keeps no open state of its own.
 */
#include "campaign/options/options_popup.h"

#include "campaign/options/language_popup.h"
#include "campaign/options/toggle_button.h"
#include "campaign/social/rating.h"
#include "campaign/social/sharing.h"
#include "campaign/social/social_behaviour.h"
#include "engine/container/scope.h"
#include "foundation/sounds/ovelin_sounds.h"

namespace ovelin::campaign {

void OptionsPopup::Inject(Scope& scope) {
    _sounds = scope.Resolve<foundation::OvelinSounds>();
    _social = scope.Resolve<SocialBehaviour>();
    _sharing = scope.Resolve<Sharing>();
    _addressOpener = scope.Resolve<IAddressOpener>();
    _settings = scope.Resolve<PublishingSettings>();
}

void OptionsPopup::Fields(FieldList& fields) {
    fields.Add("HidePopupButton", HidePopupButton).Add("BlockerButton", BlockerButton);
    fields.Add("ShowCreditsButton", ShowCreditsButton);
    fields.Add("ShowAchievementsButton", ShowAchievementsButton);
    fields.Add("ShareButton", ShareButton).Add("RateButton", RateButton);
    fields.Add("ShowLanguageSettingsButton", ShowLanguageSettingsButton);
    fields.Add("SoundsToggleButton", SoundsToggleButton);
    fields.Add("MusicToggleButton", MusicToggleButton);
    fields.Add("LanguagePopup", LanguagePopup).Add("CreditsAnimator", CreditsAnimator);
}

void OptionsPopup::OnStart() {
    RequireInjected();
    // A switch is true when on, while the sounds report and take "muted", so the value is negated
    // here and in the handler: a switch turned off passes false, and MuteEffects gets true.
    SoundsToggleButton->State = !_sounds->IsSoundsMuted();
    SoundsToggleButton->OnClick = [this](bool isOn) { _sounds->MuteEffects(!isOn); };
    MusicToggleButton->State = !_sounds->IsMusicMuted();
    MusicToggleButton->OnClick = [this](bool isOn) { _sounds->MuteMusic(!isOn); };

    HidePopupButton->Clicked.AddListener([this] { HidePopup(); });
    BlockerButton->Clicked.AddListener([this] { HidePopup(); });
    ShowCreditsButton->Clicked.AddListener([this] { ShowCredits(); });
    ShowLanguageSettingsButton->Clicked.AddListener(
        [this] { StartCoroutine(LanguagePopup->Show()); });
    ShowAchievementsButton->Clicked.AddListener([this] { _social->ShowAchievementsUi(); });
    ShareButton->Clicked.AddListener([this] { _sharing->Share(); });
    // Read once, at the start, unlike the achievements button, which OnFrame updates.
    ShareButton->SetInteractable(_sharing->IsAvalible);
    RateButton->Clicked.AddListener([this] { Rating::Rate(*_addressOpener, *_settings); });

    // OnFrame writes to this image, so the button's first child must carry one.
    _flagIcon = ShowLanguageSettingsButton->Object().Children().at(0)->RequireComponent<Image>();
}

void OptionsPopup::OnFrame() {
    // When the current language has no flag, the picture already there stays.
    if (const auto flag = LanguagePopup->GetSelectedLanguageSprite()) _flagIcon->Picture = flag;
    ShowAchievementsButton->SetInteractable(_social->Authenticated());
}

void OptionsPopup::SetShown(bool isShown) const {
    Object().RequireComponent<Animator>().SetFlag("Appear", isShown);
}

void OptionsPopup::CheckParts() const {
    NeedComponent<Animator>().NeedFlags({"Appear"});
}

} // namespace ovelin::campaign
