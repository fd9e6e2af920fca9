#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/loading/match_start_parameter.h"
#include "engine/container/container_builder.h"
#include "support/game/test_game.h"

namespace ovelin::test {

struct PlaySettings {
    /// Small, since wipes and fades are really drawn, also in frames that nobody looks at.
    IVec2 Size{640, 360};
    TestWorld::Files ExtraAssets;
    /// Give two games one folder to play a restart.
    std::optional<std::filesystem::path> DataFolder;
    /// The campaign's level scenes, in place of the game's own. Each gets a plain goal record,
    /// unless there is one at the top of `ExtraAssets`.
    std::optional<std::vector<std::string>> Levels;
    /// Stored as the choice of the player unless there is one. Without any, the `Device` decides.
    std::optional<std::string> Language = "English";
    /// Registers services in place of the game's own.
    std::function<void(ContainerBuilder&)> Replace;
};

/// The real application, at its title screen and before its first frame.
///
/// Objects are named as in their files, with as many of their parents as it takes to tell them
/// apart: "Close", or "Options/Panel/Close".
class RunningGame : public TestGame {
public:
    static constexpr campaign::MatchStartParameter WithoutLesson{
        std::nullopt, campaign::MatchStartReason::AutoRestart};

    explicit RunningGame(const PlaySettings& settings = {});

    /// A service of the application's scope, from the first frame on.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Container().Resolve<T>();
    }

    /// Steps until the start-up, or the change of scene that is under way, is over.
    void FinishLoading();
    /// Goes to a level of the campaign, even when it is locked. With `{}` it starts as from the
    /// start button, with its lesson or the description of its goal.
    void OpenLevel(const std::string& scenePath,
                   const campaign::MatchStartParameter& parameter = WithoutLesson);
    /// The path of the scene on top of the title.
    std::string LoadedScene();

    /// The first active object of that name, or null.
    SceneObject* Find(std::string_view name);
    /// Where the player can press the widget of that name: nowhere while it is hidden, covered,
    /// disabled or off the screen.
    std::optional<Vec2> FindButton(std::string_view name);
    bool CanTap(std::string_view name) { return FindButton(name).has_value(); }
    /// Waits until the widget can be pressed and stands still, and taps it. Throws when it never
    /// is.
    void TapButton(std::string_view name, float limit = 10);

    /// Every text that is shown just now.
    std::vector<std::string> ShownTexts();

private:
    Scope& Container();
};

/// The middle of an object's rectangle on the screen. The object must be on or below a canvas.
Vec2 ScreenCenterOf(SceneObject& object);

} // namespace ovelin::test
