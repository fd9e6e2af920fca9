/*
 * Wires the pause menu's buttons to the level, the sounds, sharing and the way back to the lab.
 * Leaving is a coroutine that waits for a loading level and blocks restarts from the moment it
 * begins. The menu holds the pause button in its lifetime, so closing the menu ends the button
 * too, unless the button is itself navigating.
 */
#include "match/screens/pause/sp_pause_menu.h"

#include "campaign/loading/scene_loader.h"
#include "campaign/social/sharing.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "foundation/async/enumerator_lock.h"
#include "foundation/async/global_runner.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "match/navigate_to_lab_from_level_menu.h"
#include "match/screens/pause/pause_button.h"
#include "rules/game/game.h"

namespace ovelin::match {

void SpPauseMenuView::Fields(FieldList& fields) {
    fields.Add("ToLabButton", ToLabButton)
        .Add("RepeatButton", RepeatButton)
        .Add("ShareButton", ShareButton)
        .Add("ShareLabel", ShareLabel)
        .Add("SoundsToggleButton", SoundsToggleButton)
        .Add("MusicToggleButton", MusicToggleButton);
}

SpPauseMenu::SpPauseMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                         std::shared_ptr<campaign::SceneLoader> sceneLoader,
                         std::shared_ptr<campaign::ILevel> level,
                         std::shared_ptr<rules::IGame> game,
                         std::shared_ptr<rules::PlayerChain> playerChain,
                         std::shared_ptr<foundation::EnumeratorLock> animationLock,
                         const std::shared_ptr<foundation::OvelinSounds>& sounds,
                         const std::shared_ptr<PauseButton>& pauseButton,
                         std::shared_ptr<NavigateToLabFromLevelMenu> navigateToLab,
                         std::shared_ptr<campaign::Sharing> sharing,
                         const std::shared_ptr<const campaign::MatchType>& matchType)
    : ViewModel(viewData),
      _sceneLoader(std::move(sceneLoader)),
      _level(std::move(level)),
      _game(std::move(game)),
      _playerChain(std::move(playerChain)),
      _animationLock(std::move(animationLock)),
      _sounds(*sounds),
      _navigateToLab(std::move(navigateToLab)),
      _sharing(std::move(sharing)),
      _isAlone(*matchType == campaign::MatchType::Singleplayer) {
    // When Resume closes this menu, the button's own Dispose returns early, and so the button
    // survives for the next pause.
    _lifetime.Add(pauseButton);
}

bool SpPauseMenu::NeedDisableRepeat() const {
    // There may be no initial state. The comparison then counts as false, and only the other
    // conditions can disable the restart.
    const auto& initial = _level->InitialState();
    return (initial && initial->GetState() == _game->Field().GetState()) ||
           _animationLock->IsTaken() || !_playerChain->Current().IsLocal() || _level->IsLoading() ||
           _navigatingToLab;
}

void SpPauseMenu::Dispose() {
    // Covers a menu that closes without Resume, such as on the way to the lab. The handle is
    // tested because the sounds may be gone by then.
    if (_sounds) _sounds->RestoreMusicTempo();
    ViewModel::Dispose();
}

void SpPauseMenu::AttachToView() {
    // Started on the global runner and not on the view, so the wait for the level does not hang on
    // the view's object.
    const auto leave = [this] { foundation::StartCoroutineGlobal(NavigateToLab()); };
    const auto restart = [this] { TryRestartLevel(); };
    BindClick(*View->ToLabButton, leave, {}, [this] { return _sceneLoader->IsLoading(); });
    BindClick(
        *View->RepeatButton, restart, [this] { return !_isAlone; },
        [this] { return _level->IsLoading(); });
    AttachToggles();
    AttachSharing();
}

void SpPauseMenu::AttachToggles() const {
    // A switch that is on means the sound is heard, the opposite of muted. The value is therefore
    // inverted both here and in the handlers: switching on passes false to MuteEffects.
    View->SoundsToggleButton->State = !_sounds->IsSoundsMuted();
    View->MusicToggleButton->State = !_sounds->IsMusicMuted();
    View->SoundsToggleButton->OnClick = [sounds = _sounds](bool on) { sounds->MuteEffects(!on); };
    View->MusicToggleButton->OnClick = [sounds = _sounds](bool on) { sounds->MuteMusic(!on); };
}

void SpPauseMenu::AttachSharing() {
    // Returning here skips the hiding below, which is meant for when sharing is unavailable. The
    // label is switched off separately from the button.
    if (_sharing->IsAvalible) return BindClick(*View->ShareButton, [this] { _sharing->Share(); });
    View->ShareButton->Object().SetActive(false);
    View->ShareLabel->Object().SetActive(false);
}

Routine SpPauseMenu::NavigateToLab() {
    // Set before the first wait, so a click on restart during that wait is refused by
    // TryRestartLevel. Nothing in this class clears it again.
    _navigatingToLab = true;
    while (_level->IsLoading()) WAIT(NextFrame());
    // The loop tests before it waits, so an idle level is left without losing a frame.
    _navigateToLab->Execute();
}

void SpPauseMenu::TryRestartLevel() const {
    using enum campaign::MatchStartReason;
    if (_navigatingToLab) return;
    // The two reasons are combined as flags, and the field's state is read at the moment of the
    // restart.
    _level->Restart(RestartUnsuccessLevel | UserWant, _game->Field().GetState());
}

} // namespace ovelin::match
