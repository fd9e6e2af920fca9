#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "campaign/progress/level_data.h"
#include "engine/skeleton/rig_graphic.h"
#include "engine/ui/widgets/button.h"
#include "foundation/screens/view_model.h"

namespace ovelin::foundation {
class IMatchCamera;
class LoopControl;
class OvelinSounds;
} // namespace ovelin::foundation

namespace ovelin::board {
class MatchCamera;
}

namespace ovelin::campaign {
class ICampaign;
class ILevel;
class SceneLoader;
} // namespace ovelin::campaign

namespace ovelin::match {

class MatchRoot;

/// Somewhere below it is an `AnimationHelper`, which shrinks away on the way to the next level.
class SuccessMenuView : public Component {
public:
    Handle<Button> PlayAgainButton;
    Handle<Button> NextLevelButton;
    Handle<Button> ToLabButton;
    std::vector<Handle<RigGraphic>> Cells;

    void Fields(FieldList& fields) override;
};

class SpSuccessGameOverMenuView final : public SuccessMenuView {};
class SpSuccessPuzzleGameOverMenuView final : public SuccessMenuView {};

/// What the two menus after a won level share: cells that rejoice before a still picture of the
/// board, a sparkling sound, and the choice of the next level, the same again or the main menu.
template <std::derived_from<SuccessMenuView> TView>
class SuccessMenu : public foundation::ViewModel<TView> {
public:
    /// Starts the sound.
    SuccessMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                const std::shared_ptr<campaign::ICampaign>& campaign,
                std::shared_ptr<campaign::ILevel> level, const campaign::LevelDataPtr& levelData,
                const std::shared_ptr<foundation::IMatchCamera>& matchCamera,
                std::shared_ptr<campaign::SceneLoader> sceneLoader,
                std::shared_ptr<MatchRoot> matchRoot,
                const std::shared_ptr<foundation::OvelinSounds>& sounds);

    bool NeedCurtain() const override { return true; }
    /// Also unfreezes the match camera.
    void Dispose() override;

protected:
    void AttachToView() override;
    /// Each cell loops its own pick of these.
    void Rejoice(std::initializer_list<std::string_view> animations) const;
    bool HasNextLevel() const { return _nextLevel != nullptr; }

private:
    Routine FreezeCameraSoon();
    void StopSoundLoop();
    void PlayAgain();
    void ToLab();
    void ToNextMatch();

    std::shared_ptr<campaign::ILevel> _level;
    campaign::LevelDataPtr _nextLevel;
    Handle<board::MatchCamera> _matchCamera;
    std::shared_ptr<campaign::SceneLoader> _sceneLoader;
    std::shared_ptr<MatchRoot> _matchRoot;
    std::shared_ptr<foundation::LoopControl> _soundLoop;
};

extern template class SuccessMenu<SpSuccessGameOverMenuView>;
extern template class SuccessMenu<SpSuccessPuzzleGameOverMenuView>;

} // namespace ovelin::match
