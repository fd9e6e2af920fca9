/*
 * Shared behaviour of the menus after a won level, written as a template over their views.
 * Construction starts a looping sound and looks up the next level; attaching binds the buttons and
 * freezes the match camera after a delay. Leaving by a button fades the sound, and `Dispose` does
 * the same for the other ways out and unfreezes the camera.
 */
#include "match/screens/game_over/success_menu.h"

#include <stdexcept>

#include "board/camera/match_camera.h"
#include "campaign/loading/scene_loader.h"
#include "campaign/progress/campaign_interface.h"
#include "cellviews/animation/skeletal_animation_extensions.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/animation_helper.h"
#include "foundation/async/global_runner.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "match/match_root.h"

namespace ovelin::match {
namespace {

constexpr float FreezeDelay = 1;
constexpr float SoundFadeSeconds = 0.2f;
constexpr float ShrinkSeconds = 0.4f;

} // namespace

void SuccessMenuView::Fields(FieldList& fields) {
    fields.Add("PlayAgainButton", PlayAgainButton)
        .Add("NextLevelButton", NextLevelButton)
        .Add("ToLabButton", ToLabButton)
        .Add("Cells", Cells);
}

// The loop starts here, before the view is attached. `_nextLevel` may be null, which `ToNextMatch`
// checks.
template <std::derived_from<SuccessMenuView> TView>
SuccessMenu<TView>::SuccessMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                                const std::shared_ptr<campaign::ICampaign>& campaign,
                                std::shared_ptr<campaign::ILevel> level,
                                const campaign::LevelDataPtr& levelData,
                                const std::shared_ptr<foundation::IMatchCamera>& matchCamera,
                                std::shared_ptr<campaign::SceneLoader> sceneLoader,
                                std::shared_ptr<MatchRoot> matchRoot,
                                const std::shared_ptr<foundation::OvelinSounds>& sounds)
    : foundation::ViewModel<TView>(viewData),
      _level(std::move(level)),
      _nextLevel(campaign->TryGetNextLevel(*levelData)),
      _matchCamera(matchCamera->Camera()->Object().RequireComponent<board::MatchCamera>()),
      _sceneLoader(std::move(sceneLoader)),
      _matchRoot(std::move(matchRoot)),
      _soundLoop(sounds->PlayLoop("Sparcle")) {}

template <std::derived_from<SuccessMenuView> TView>
void SuccessMenu<TView>::Dispose() {
    // Has to be asked before the base class is disposed. It makes a second call do nothing.
    if (this->IsDisposed()) return;
    foundation::ViewModel<TView>::Dispose();
    StopSoundLoop();
    // The camera may already be gone with its scene.
    if (_matchCamera) _matchCamera->Unfreeze();
}

template <std::derived_from<SuccessMenuView> TView>
void SuccessMenu<TView>::AttachToView() {
    this->BindClick(*this->View->PlayAgainButton, [this] { PlayAgain(); });
    this->BindClick(*this->View->ToLabButton, [this] { ToLab(); });
    this->BindClick(*this->View->NextLevelButton, [this] { ToNextMatch(); });
    this->View->StartCoroutine(FreezeCameraSoon());
}

// The derived menus call this from their own `AttachToView` with their own set of animations; each
// cell gets the whole set.
template <std::derived_from<SuccessMenuView> TView>
void SuccessMenu<TView>::Rejoice(std::initializer_list<std::string_view> animations) const {
    for (const auto& cell : this->View->Cells) {
        cellviews::SkeletalAnimationExtensions::PlayLoopControlRandom(*cell, animations);
    }
}

template <std::derived_from<SuccessMenuView> TView>
Routine SuccessMenu<TView>::FreezeCameraSoon() {
    WAIT(Seconds(FreezeDelay));
    // If the menu closed during the wait, `Dispose` has already called `Unfreeze`, and a freeze
    // now would stay with nothing here to lift it.
    if (!this->IsDisposed()) _matchCamera->Freeze();
}

template <std::derived_from<SuccessMenuView> TView>
void SuccessMenu<TView>::StopSoundLoop() {
    // Takes the loop out of the field, so only the first call fades it: a click on a button stops
    // the sound, and the later `Dispose` finds null. The fade runs globally because the view may
    // go before it ends.
    if (const auto loop = std::exchange(_soundLoop, nullptr)) {
        foundation::StartCoroutineGlobal(loop->FadeAndStop(SoundFadeSeconds));
    }
}

template <std::derived_from<SuccessMenuView> TView>
void SuccessMenu<TView>::PlayAgain() {
    using enum campaign::MatchStartReason;
    StopSoundLoop();
    _level->Restart(RestartSuccesLevel | UserWant, std::nullopt);
}

template <std::derived_from<SuccessMenuView> TView>
void SuccessMenu<TView>::ToLab() {
    StopSoundLoop();
    _sceneLoader->LoadLab(true);
}

template <std::derived_from<SuccessMenuView> TView>
void SuccessMenu<TView>::ToNextMatch() {
    StopSoundLoop();
    // The puzzle menu disables its button when there is no next level, so this guards against
    // getting here some other way.
    if (!_nextLevel) throw std::runtime_error("Next level is null");

    const SceneObject& view = this->ViewObject();
    const Handle shrinking(view.GetComponentInChildren<foundation::AnimationHelper>());
    // Set before the helper is handed to the loader, so the animation has its length by the time
    // it is used.
    shrinking->AnimationLength = ShrinkSeconds;
    _sceneLoader->LoadLevel(shrinking, _nextLevel,
                            {_matchRoot->GameGoal(), campaign::MatchStartReason::UserWant});
}

// The member templates are defined in this .cpp, so each view type needs its instantiation here; a
// menu over another view would fail to link.
template class SuccessMenu<SpSuccessGameOverMenuView>;
template class SuccessMenu<SpSuccessPuzzleGameOverMenuView>;

} // namespace ovelin::match
