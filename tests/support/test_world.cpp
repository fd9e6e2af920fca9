/*
 * Drives a World through simulated time and collects its log, so that errors nobody took fail the
 * test. Waiting for seconds, for a condition or for a routine all comes down to Step(int), which
 * advances the world by FrameTime. Start and Make first make this world the current one, since
 * another may have become it in the meantime.
 */
#include "support/test_world.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/scene/object_template.h"
#include "support/project_root.h"

namespace ovelin::test {
namespace {

// Rounded, because a quotient a hair below a whole number would lose a frame if it were cut off:
// 0.5 s gives 30 frames.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / TestWorld::FrameTime));
}

} // namespace

TestWorld::TestWorld(const Files& extraAssets) {
    // Made even when there are no extra files, so that the first root has an Assets folder in any
    // case.
    std::filesystem::create_directory(_extraAssets.Path() / "Assets");
    for (const auto& [path, content] : extraAssets) _extraAssets.Write("Assets/" + path, content);

    _world = std::make_unique<World>(
        std::vector{_extraAssets.Path(), ProjectRoot() / "tests", ProjectRoot()});
    _world->GetRandom().Seed(1);
    _world->LogSink = [this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) _errors.emplace_back(message);
        if (level == LogLevel::Warning) _warnings.emplace_back(message);
    };
}

TestWorld::~TestWorld() {
    // The world goes first, while the log sink can still write to _errors, so that errors from its
    // destruction are reported too.
    _world.reset();
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged: " << error;
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) _world->Step(FrameTime);
}

void TestWorld::StepSeconds(float seconds) {
    Step(FramesIn(seconds));
}

// A condition that already holds gives 0 without a step.
int TestWorld::StepUntil(const std::function<bool()>& isDone, float limit) {
    int frames = 0;
    for (; !isDone(); ++frames) {
        // Tested after isDone, so a condition met on the last allowed frame still counts. The
        // default limit of 60 s allows 3600 frames.
        if (frames == FramesIn(limit)) {
            throw std::runtime_error(fmt::format("Still waiting after {} s", limit));
        }
        Step();
    }
    return frames;
}

RoutineHandle TestWorld::Start(Routine routine) {
    _world->MakeCurrent();
    return _world->GetScheduler().Start(std::move(routine));
}

int TestWorld::Run(Routine routine, float limit) {
    const RoutineHandle handle = Start(std::move(routine));
    return StepUntil([&handle] { return handle.IsDone(); }, limit);
}

SceneObject& TestWorld::Make(std::string_view json, SceneObject* parent) {
    _world->MakeCurrent();
    return _world->GetScenes().Instantiate(ObjectTemplate(JsonView::Parse(json, "test")), parent);
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
        return "nothing was thrown";
    } catch (...) {
        return Describe(std::current_exception());
    }
}

} // namespace ovelin::test
