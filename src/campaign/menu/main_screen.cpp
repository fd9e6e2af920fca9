/*
 * Shows the preview of the selected level and starts that level. InsertSlide and EjectSlide each
 * launch ShowPreview, whose lock makes overlapping changes take turns. The routine eases Amount,
 * and OnFrame passes it on to the material. The services must be injected before OnStart, which
 * readies the material and the buttons.
 */
#include "campaign/menu/main_screen.h"

#include "campaign/loading/scene_loader.h"
#include "campaign/menu/chapters/slide.h"
#include "campaign/menu/level_goal_data_repository.h"
#include "campaign/options/language_popup.h"
#include "campaign/social/sharing.h"
#include "engine/container/scope.h"
#include "engine/render/material.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/world.h"
#include "foundation/animation/animation_helper.h"
#include "foundation/async/global_runner.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/screens/button_on_click_adder.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "foundation/tweens/tween.h"

namespace ovelin::campaign {
namespace {

namespace Tween = foundation::Tween;

constexpr float FadeDuration = 0.15f;
constexpr float FadedAlpha = 0.2f;
constexpr float GreyingDuration = 0.24f;
constexpr float LockedSaturation = 0.349f;
constexpr float InitialScroll = 0.3f;

} // namespace

// A locked level is remembered as well. StartLevel tests only that some level was selected, so the
// button's state is what keeps a locked one from being started.
void MainScreen::InsertSlide(const Slide& slide) {
    const bool isLocked = slide.Level->State() == LevelState::Locked;
    StartCoroutine(ShowPreview(isLocked, slide.Level));
    StartButton->SetInteractable(!isLocked);
    _selectedLevel = slide.Level;
}

void MainScreen::EjectSlide() {
    StartCoroutine(ShowPreview(false, LevelData::StandAlone()));
    StartButton->SetInteractable(false);
}

void MainScreen::StartLevel() {
    if (!_selectedLevel) return;
    _sounds->PlayChapterMusic(_selectedLevel->ChapterNumber());
    _sceneLoader->LoadLevel(nullptr, _selectedLevel, {std::nullopt, MatchStartReason::UserWant});
}

void MainScreen::Inject(Scope& scope) {
    _sounds = scope.Resolve<foundation::OvelinSounds>();
    _sceneLoader = scope.Resolve<SceneLoader>();
    _localization = scope.Resolve<foundation::LocalizationBehaviour>();
    _sharing = scope.Resolve<Sharing>();
}

void MainScreen::Fields(FieldList& fields) {
    fields.Add("ImagePreview", ImagePreview).Add("LevelsScrollbar", LevelsScrollbar);
    fields.Add("StartButton", StartButton).Add("ShareButton", ShareButton);
    fields.Add("LanguagePopup", LanguagePopup);
}

void MainScreen::CheckParts() const {
    NeedFields({{ImagePreview, "ImagePreview"},
                {LevelsScrollbar, "LevelsScrollbar"},
                {StartButton, "StartButton"},
                {ShareButton, "ShareButton"},
                {LanguagePopup, "LanguagePopup"}});
    // OnStart copies this material without testing it.
    if (!ImagePreview->SharedMaterial) throw DataError("the ImagePreview has no material");
}

void MainScreen::OnStart() {
    RequireInjected();
    using foundation::ButtonOnClickAdder::AddClickListener;

    // Hidden until ShowPreview has found a picture, which also makes the first preview skip its
    // fade-out.
    ImagePreview->SetEnabled(false);
    // The copy comes before the first SetFloat, so that the changes do not reach other images that
    // share the material.
    ImagePreview->SharedMaterial = ImagePreview->SharedMaterial->Copy();
    ImagePreview->SharedMaterial->SetFloat("_Saturation", LockedSaturation);

    // The listeners capture this object, so they are kept in _lifetime, which OnDestroy disposes
    // of.
    _lifetime.Add(AddClickListener(
        *StartButton, [this] { StartLevel(); }, {}, [this] { return _sceneLoader->IsLoading(); }));
    _lifetime.Add(AddClickListener(*ShareButton, [this] { _sharing->Share(); }));
    LevelsScrollbar->SetValue(InitialScroll);
    if (!_localization->IsLanguageSelected()) StartCoroutine(LanguagePopup->Show());
}

void MainScreen::OnFrame() {
    ImagePreview->SharedMaterial->SetFloat("_EffectAmount", Amount);
}

// Holds the lock from its turn until the new picture is fully shown. Selecting B while A is fading
// in therefore lets A finish first, and the two never set the colour at the same time.
Routine MainScreen::ShowPreview(bool desaturate, LevelDataPtr level) {
    WAIT(_lock->Wait());
    // Made after the wait, so that it sets out from the Amount that the preview before it has
    // left.
    const auto greying =
        Tween::F::Ease(GreyingDuration, Amount, desaturate ? 1 : 0, foundation::Ease::EaseInSine,
                       [this](float amount) { Amount = amount; });
    const auto fade = Tween::F::Lerp(FadeDuration, 1, FadedAlpha, [this](float alpha) {
        ImagePreview->SetColor(Color::White().WithAlpha(alpha));
    });

    // Runs beside the fades. When an old picture has to go, they take 0.15 + 0.15 = 0.3 s, so the
    // 0.24 s of greying are over before the lock is released.
    StartCoroutine(greying.Iterate());
    // The picture is swapped at an alpha of 0.2, between the fade down from 1 and the same fade
    // run backwards.
    if (ImagePreview->IsEnabled()) WAIT(fade.Iterate());
    ImagePreview->Picture = LoadPreview(*level);
    ImagePreview->SetEnabled(ImagePreview->Picture != nullptr);
    WAIT(fade.ReverseIterate());
    // No path returns before this, and LoadPreview turns a DataError into a missing picture, so a
    // damaged file does not leave later previews waiting.
    _lock->Release();
}

// Uses the same key as the goal record. A level without a picture gives null silently, a damaged
// picture gives null and a line in the log.
std::shared_ptr<Sprite> MainScreen::LoadPreview(const LevelData& level) const {
    Assets& assets = GetWorld().GetAssets();
    const std::string key = LevelKeyOf(level);
    try {
        const bool exists = assets.FindFile(key, ".png") || assets.FindFile(key, ".svg");
        return exists ? assets.Load<Sprite>(key) : nullptr;
    } catch (const DataError& error) {
        LogError("{}", error.what());
        return nullptr;
    }
}

} // namespace ovelin::campaign
