#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace ovelin::test {

/// A world on simulated time with a fixed seed and no devices; add the systems that a test needs.
/// It sees the assets of the game and of `tests/Assets`. An error in its log that the test has not
/// taken fails the test.
class TestWorld {
public:
    /// Contents by path below `Assets/`. They hide the project's assets of the same name.
    using Files = std::map<std::string, std::string>;

    static constexpr float FrameTime = 1.0f / 60;

    explicit TestWorld(const Files& extraAssets = {});
    ~TestWorld();

    World& operator*() const { return *_world; }
    World* operator->() const { return _world.get(); }

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until `isDone`, and gives the number of frames. Throws after `limit` simulated
    /// seconds.
    int StepUntil(const std::function<bool()>& isDone, float limit = 60);

    RoutineHandle Start(Routine routine);
    /// Starts a routine and steps until it has ended; gives the number of frames.
    int Run(Routine routine, float limit = 60);

    /// Makes an object from JSON as it would stand in a template.
    SceneObject& Make(std::string_view json, SceneObject* parent = nullptr);

    /// What was logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

private:
    TempFolder _extraAssets;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::unique_ptr<World> _world;
};

/// The message of what `action` throws, or "nothing was thrown".
std::string ErrorOf(const std::function<void()>& action);

} // namespace ovelin::test
