#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/container/injected.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"

namespace ovelin::engine {
class IAddressOpener;
}

namespace ovelin::foundation {
class OvelinSounds;
}

namespace ovelin::campaign {

class LanguagePopup;
class Sharing;
class SocialBehaviour;
class ToggleButton;
struct PublishingSettings;

/// The main menu's options. Its object's `Animator` shows it while the flag "Appear" is set.
class OptionsPopup final : public Component, public IInjected {
public:
    void CheckParts() const override;
    Handle<Button> HidePopupButton;
    /// Behind the panel; it closes the popup too.
    Handle<Button> BlockerButton;
    Handle<Button> ShowCreditsButton;
    Handle<Button> ShowAchievementsButton;
    Handle<Button> ShareButton;
    Handle<Button> RateButton;
    /// The image of its first child shows the flag of the current language.
    Handle<Button> ShowLanguageSettingsButton;
    Handle<ToggleButton> SoundsToggleButton;
    Handle<ToggleButton> MusicToggleButton;
    Handle<campaign::LanguagePopup> LanguagePopup;
    /// Shows the credits while its flag "Show" is set.
    Handle<Animator> CreditsAnimator;

    void ShowPopup() const { SetShown(true); }
    void HidePopup() const { SetShown(false); }
    /// Also while the options are closed.
    void ShowCredits() const { CreditsAnimator->SetFlag("Show", true); }

    void Inject(Scope& scope) override;
    void Fields(FieldList& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void SetShown(bool isShown) const;

    std::shared_ptr<foundation::OvelinSounds> _sounds;
    std::shared_ptr<SocialBehaviour> _social;
    std::shared_ptr<Sharing> _sharing;
    std::shared_ptr<IAddressOpener> _addressOpener;
    std::shared_ptr<PublishingSettings> _settings;
    Handle<Image> _flagIcon;
};

} // namespace ovelin::campaign
