/*
 * Runs a whole session in a fixed order: the command line is parsed, a world is built over the
 * asset folder, the engine is installed in it, a level or the whole game is started, and then the
 * main loop takes over. `RunProgram` turns an exception derived from `std::exception`, from
 * whichever of these steps, into a message and a failure code.
 */
#include "app/program.h"

#include <cstdio>

#include "app/game.h"
#include "app/options.h"
#include "engine/core/error.h"
#include "engine/platform/desktop/folders.h"
#include "engine/platform/window.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/world.h"

namespace ovelin::app {
namespace {

std::filesystem::path FindAssetRoot() {
    auto root = (ProgramFolder() / OVELIN_ASSET_ROOT).lexically_normal();
    if (!is_directory(root / "Assets")) {
        throw DataError(fmt::format("The game's files are missing: there is no folder {}",
                                    (root / "Assets").string()));
    }
    return root;
}

/// Whether the game ended as the player wanted.
bool Play(const Options& options) {
    World world({FindAssetRoot()});
    InstallEngine(
        world, {.Display = {.Title = "Ovelin", .Size = options.WindowSize},
                .DataFolder = options.DataFolder ? options.DataFolder : UserDataFolder(ProgramName),
                .Machine = Device::Detect(ProgramName)});
    // A named level wins over the whole game. `MasterServer` is passed on to the whole game alone,
    // so it has no effect here when `Scene` is set too.
    if (options.Scene) StartLevel(world, *options.Scene);
    else StartGame(world, options.MasterServer);

    SystemWallClock clock;
    RunMainLoop(world, clock);
    return !world.Get<Window>().HasFailed();
}

} // namespace

ExitCode RunProgram(int argc, const char* const* argv) {
    try {
        const auto parsed = ParseOptions(argc, argv);
        if (const auto* code = std::get_if<ExitCode>(&parsed)) return *code;
        return Play(std::get<Options>(parsed)) ? ExitCode::Success : ExitCode::Failure;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", ProgramName, error.what());
        return ExitCode::Failure;
    }
}

} // namespace ovelin::app
