#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "app/exit_code.h"
#include "engine/core/math.h"
#include "engine/net/endpoint.h"

namespace ovelin::app {

inline constexpr const char* ProgramName = "ovelin";

struct Options {
    /// A level to play on its own, in place of the whole game.
    std::optional<std::string> Scene;
    /// In place of the player's usual data folder.
    std::optional<std::filesystem::path> DataFolder;
    IVec2 WindowSize{1280, 720};
    /// Without one there is no multiplayer.
    std::optional<ServerAddress> MasterServer;
};

/// The command line's options, or the code to end with after printing help, the version or an
/// error.
std::variant<Options, ExitCode> ParseOptions(int argc, const char* const* argv);

} // namespace ovelin::app
