/*
 * Slides the language panel in over a dimmed screen and out again. Show and Hide run the same two
 * tweens forwards and in reverse, and both buttons end in Close, which starts Hide. _isOpen and
 * _isInitialized tie Show to OnStart, since either may run first.
 */
#include "campaign/options/language_popup.h"

#include "campaign/options/language_item.h"
#include "engine/container/scope.h"
#include "engine/scene/world.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/tweens/tween.h"

namespace ovelin::campaign {
namespace {

using foundation::Ease;

constexpr float SlideDuration = 0.25f;
constexpr float HiddenY = 600;
constexpr float ShownY = 100;
constexpr float DimmedAlpha = 0.3f;

} // namespace

Routine LanguagePopup::Show() {
    // A Hide that Close started would end by deactivating the panel that is now being shown, so it
    // is stopped first.
    _closing.Stop();
    _isOpen = true;
    SetShown(true);
    // The main screen may ask before this has started.
    while (!_isInitialized) WAIT(NextFrame());
    StartCoroutine(Dimming().Iterate());
    WAIT(PanelSlide().Iterate());
}

Routine LanguagePopup::Hide() {
    if (!_localization->IsLanguageSelected()) {
        _localization->ChangeLocalization(_localization->Language());
    }
    // Show runs the two tweens side by side; here the dimming fades first and the panel leaves
    // after it.
    WAIT(Dimming().ReverseIterate());
    WAIT(PanelSlide().ReverseIterate());
    _isOpen = false;
    SetShown(false);
}

std::shared_ptr<Sprite> LanguagePopup::GetSelectedLanguageSprite() const {
    const auto icon = _languageToIconMap.find(_localization->Language());
    return icon == _languageToIconMap.end() ? nullptr : icon->second;
}

void LanguagePopup::Inject(Scope& scope) {
    _localization = scope.Resolve<foundation::LocalizationBehaviour>();
}

void LanguagePopup::Fields(FieldList& fields) {
    fields.Add("PanelTransform", PanelTransform);
    fields.Add("CloseButton", CloseButton).Add("BlockerButton", BlockerButton);
}

void LanguagePopup::OnStart() {
    _blocker = BlockerButton->Object().RequireComponent<Image>();
    // Read before the next line overwrites it: Dimming takes this colour and replaces only its
    // alpha.
    _initialBlockerColor = _blocker->GetColor();
    _blocker->SetColor({0, 0, 0, 0});
    PanelTransform->SetAnchoredPosition({0, HiddenY});

    CloseButton->Clicked.AddListener([this] { Close(); });
    BlockerButton->Clicked.AddListener([this] { Close(); });

    for (const auto* item : Object().GetComponentsInChildren<LanguageItem>(Inactive::Include)) {
        _languageToIconMap[item->Language] = item->Icon->Picture;
    }
    // Show may have set _isOpen already and be waiting for this method, so passing false here
    // would hide its panel.
    SetShown(_isOpen);
    _isInitialized = true;
}

void LanguagePopup::Close() {
    // Another press while the panel is closing does nothing, so two slides never start from here
    // at once.
    if (_closing.IsDone()) _closing = StartCoroutine(Hide());
}

foundation::TweenIterator<> LanguagePopup::PanelSlide() {
    return foundation::Tween::F::Ease(SlideDuration, HiddenY, ShownY, Ease::EaseOutQuad,
                                      [this](float y) {
                                          PanelTransform->SetAnchoredPosition({0, y});
                                      });
}

foundation::TweenIterator<> LanguagePopup::Dimming() {
    return foundation::Tween::F::Ease(
        SlideDuration, 0, DimmedAlpha, Ease::EaseOutQuad,
        [this](float alpha) { _blocker->SetColor(_initialBlockerColor.WithAlpha(alpha)); });
}

void LanguagePopup::SetShown(bool isShown) {
    PanelTransform->Object().SetActive(isShown);
    BlockerButton->Object().SetActive(isShown);
}

} // namespace ovelin::campaign
