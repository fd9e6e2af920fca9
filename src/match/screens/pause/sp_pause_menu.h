#pragma once

#include <memory>

#include "campaign/loading/level_interface.h"
#include "campaign/options/toggle_button.h"
#include "engine/ui/text/text.h"
#include "foundation/screens/view_model.h"

namespace ovelin::foundation {
class EnumeratorLock;
class OvelinSounds;
} // namespace ovelin::foundation

namespace ovelin::rules {
class IGame;
class PlayerChain;
} // namespace ovelin::rules

namespace ovelin::campaign {
class ILevel;
class SceneLoader;
class Sharing;
} // namespace ovelin::campaign

namespace ovelin::match {

class NavigateToLabFromLevelMenu;
class PauseButton;

class SpPauseMenuView final : public Component {
public:
    Handle<Button> ToLabButton;
    Handle<Button> RepeatButton;
    Handle<Button> ShareButton;
    Handle<Text> ShareLabel;
    Handle<campaign::ToggleButton> SoundsToggleButton;
    Handle<campaign::ToggleButton> MusicToggleButton;

    void Fields(FieldList& fields) override;
};

/// Leave, restart, share, and the two sound switches. The pause button opens and closes it; when it
/// is closed in any other way, it takes that button with it.
class SpPauseMenu final : public foundation::ViewModel<SpPauseMenuView> {
public:
    SpPauseMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                std::shared_ptr<campaign::SceneLoader> sceneLoader,
                std::shared_ptr<campaign::ILevel> level, std::shared_ptr<rules::IGame> game,
                std::shared_ptr<rules::PlayerChain> playerChain,
                std::shared_ptr<foundation::EnumeratorLock> animationLock,
                const std::shared_ptr<foundation::OvelinSounds>& sounds,
                const std::shared_ptr<PauseButton>& pauseButton,
                std::shared_ptr<NavigateToLabFromLevelMenu> navigateToLab,
                std::shared_ptr<campaign::Sharing> sharing,
                const std::shared_ptr<const campaign::MatchType>& matchType);

    /// Whether a restart would change nothing, or cut into a move or a change of scene.
    bool NeedDisableRepeat() const;

    bool NeedCurtain() const override { return true; }
    void Dispose() override;

private:
    void AttachToView() override;
    void AttachToggles() const;
    void AttachSharing();
    Routine NavigateToLab();
    void TryRestartLevel() const;

    std::shared_ptr<campaign::SceneLoader> _sceneLoader;
    std::shared_ptr<campaign::ILevel> _level;
    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<rules::PlayerChain> _playerChain;
    std::shared_ptr<foundation::EnumeratorLock> _animationLock;
    Handle<foundation::OvelinSounds> _sounds;
    std::shared_ptr<NavigateToLabFromLevelMenu> _navigateToLab;
    std::shared_ptr<campaign::Sharing> _sharing;
    /// Among other players a restart takes a vote.
    bool _isAlone;
    bool _navigatingToLab = false;
};

} // namespace ovelin::match
