#include <algorithm>

#include <benchmark/benchmark.h>

#include "campaign/loading/scene_loader.h"
#include "campaign/progress/campaign.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_device.h"
#include "engine/render/texture.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/cameras/transition_image_effect.h"
#include "support/play/running_game.h"
#include "support/project_root.h"

namespace ovelin::test {
namespace {

constexpr IVec2 ScreenSize{1280, 720};
/// Long enough for fades to end and for the menus to slide in.
constexpr float SettlingSeconds = 3;

/// The level of the campaign with the most sockets.
std::string LargestLevel(World& world) {
    const auto sockets = [](const std::string& path) -> std::size_t {
        if (path.find("Part_") == std::string::npos) return 0;
        const auto scene = JsonView::Parse(ReadFile(ProjectRoot() / path), path);
        return scene.At("objects").Items().back().At("children").Items().size();
    };
    return std::ranges::max(world.GetScenes().BuildList(), {}, sockets);
}

/// The game in its main menu, with its art prepared as it is for a player.
struct DrawnGame : RunningGame {
    DrawnGame() : RunningGame({.Size = ScreenSize}) {
        GetGraphics().DrawsScreen = true;
        Step();
        GetGraphics().DrawsScreen = false;
        FinishLoading();
    }

    Graphics& GetGraphics() { return Graphics::Of(**this); }

    void DrawFrame() {
        GetGraphics().DrawsScreen = true;
        Step();
        (*this)->Get<GraphicsDevice>().Finish();
    }
};

void MeasureFrames(benchmark::State& state, DrawnGame& game) {
    game.StepSeconds(SettlingSeconds);
    game.DrawFrame();
    const int rasterised = game.GetGraphics().RasterisedSprites();
    int drawCalls = 0;
    while (state.KeepRunning()) {
        game.DrawFrame();
        drawCalls = std::max(drawCalls, game.GetGraphics().DrawCalls());
    }
    state.counters["draw calls"] = drawCalls;
    state.counters["rasterised"] = game.GetGraphics().RasterisedSprites() - rasterised;
}

/// The least that a frame can cost on this machine.
void FloorFrame(benchmark::State& state) {
    const TestGame game({.Size = ScreenSize});
    Graphics& graphics = Graphics::Of(*game);
    graphics.DrawsScreen = true;
    auto& device = game->Get<GraphicsDevice>();
    const auto picture = graphics.CreateRenderTexture(ScreenSize);
    const auto draw = [&] {
        device.Clear(nullptr, Color::Black());
        graphics.Blit(picture.get(), nullptr);
        device.Finish();
    };
    draw();
    state.counters["draw calls"] = graphics.DrawCalls();
    while (state.KeepRunning()) draw();
}

void LevelFrame(benchmark::State& state) {
    DrawnGame game;
    const std::string level = LargestLevel(*game);
    state.SetLabel(level);
    game.OpenLevel(level);
    MeasureFrames(state, game);
}

void MenuFrame(benchmark::State& state) {
    DrawnGame game;
    MeasureFrames(state, game);
}

/// A function of its own, so that a profiler can be told to count nothing else.
[[gnu::noinline]] void MeasureSteps(benchmark::State& state, RunningGame& game) {
    while (state.KeepRunning()) game.Step();
}

void LevelStep(benchmark::State& state) {
    // Small at first: under a profiler, drawing the wipes at full size takes many minutes.
    RunningGame game({.Size = ScreenSize / 10});
    game.OpenLevel(LargestLevel(*game));
    game.Resize(ScreenSize);
    game.StepSeconds(SettlingSeconds);
    MeasureSteps(state, game);
}

/// All that happens behind the closed wipe on the way from the main menu, and the first picture.
void LevelLoad(benchmark::State& state) {
    DrawnGame game;
    const auto loader = game.Resolve<campaign::SceneLoader>();
    const std::string path = LargestLevel(*game);
    const auto level = (*game.Resolve<campaign::ICampaign>()->TryGetChapter(
        campaign::Campaign::GetChapterNumber(path)))[path];
    const auto& wipe = game.Resolve<foundation::IMenuCamera>()
                           ->Camera()
                           ->Object()
                           .RequireComponent<foundation::TransitionImageEffect>();
    auto& device = game->Get<GraphicsDevice>();

    while (state.KeepRunning()) {
        state.PauseTiming();
        game.GetGraphics().DrawsScreen = false;
        game.FinishLoading();
        loader->LoadLab(true);
        game.FinishLoading();
        loader->LoadLevel(nullptr, level, RunningGame::WithoutLesson);
        game.StepUntil([&wipe] { return wipe.Radius < 0; });
        device.Finish();
        state.ResumeTiming();

        game.StepUntil([&wipe] { return wipe.Radius > 0; });
        game.DrawFrame();
    }
}

/// A software renderer works in threads of its own, so the time of all threads counts. Fixed counts
/// spare starting the game again and again to find one.
template <int Count>
void Times(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(Count)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FloorFrame)->Name("Frame/Floor")->Apply(Times<300>);
BENCHMARK(LevelFrame)->Name("Frame/LargestLevel")->Apply(Times<300>);
BENCHMARK(MenuFrame)->Name("Frame/MainMenu")->Apply(Times<300>);
BENCHMARK(LevelStep)->Name("Step/LargestLevel")->Apply(Times<600>);
BENCHMARK(LevelLoad)->Name("Load/LargestLevel")->Apply(Times<5>);

} // namespace
} // namespace ovelin::test
