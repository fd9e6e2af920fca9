/*
 * Turns the command line into `Options`, or into an exit code when the program should end at once.
 * The parser calls a helper for each option with a value to convert, and an option that is not
 * given keeps its default. The helpers refuse a value by throwing `CLI::ValidationError`, which is
 * a `CLI::ParseError`, so every refusal ends in the one handler of `ParseOptions`.
 */
#include "app/options.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/platform/window.h"
#include "multiplayer/peers/contracts/protocol.h"

namespace ovelin::app {
namespace {

constexpr int LongestWindowSide = 8192;

// The whole text must be a number: "720" passes, while "", "720p" and a number too large for an
// int give nothing.
std::optional<int> ParseSide(std::string_view text, int shortest) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    if (side < shortest || side > LongestWindowSide) return std::nullopt;
    return side;
}

IVec2 ParseSize(std::string_view text) {
    constexpr IVec2 minimum = Window::MinimumSize;
    // Splits at the first "x", so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
    // "720x2" is no number. Text without an "x" falls through to the error.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = ParseSide(text.substr(0, cross), minimum.x);
        const auto height = ParseSide(text.substr(cross + 1), minimum.y);
        if (width && height) return {*width, *height};
    }
    throw CLI::ValidationError(
        "--size", fmt::format("'{0}' is not a size from {1}x{2} to {3}x{3}", text, minimum.x,
                              minimum.y, LongestWindowSide));
}

std::filesystem::path ParseFolder(const std::string& text) {
    std::error_code ignored;
    const auto status = std::filesystem::status(text, ignored);
    // A folder that does not exist yet is accepted. Only empty text, or a path that leads to
    // something other than a folder, is refused.
    if (text.empty() || (exists(status) && !is_directory(status))) {
        throw CLI::ValidationError("--data-dir", fmt::format("'{}' is not a folder", text));
    }
    return text;
}

ServerAddress ParseMasterServer(const std::string& text) {
    try {
        return ServerAddress::Parse(text, multiplayer::MasterServerPort);
    } catch (const DataError& error) {
        // `ParseOptions` catches only the parser's own errors, so a `DataError` must be translated
        // to be reported as bad usage.
        throw CLI::ValidationError("--master-server", error.what());
    }
}

} // namespace

std::variant<Options, ExitCode> ParseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Ovelin, a turn-based board game of living cells.", ProgramName);
    parser.set_version_flag("--version", fmt::format("{} {}", ProgramName, OVELIN_VERSION));
    parser
        .add_option("SCENE", options.Scene,
                    "Play this level alone: a scene's file, or its path in the game's assets")
        ->type_name("");
    parser
        .add_option_function<std::string>(
            "--data-dir", [&](const std::string& text) { options.DataFolder = ParseFolder(text); },
            "Keep progress and settings in DIR, not in ~/.local/share/ovelin")
        ->type_name("DIR");
    // The help text is formatted before parsing, so it shows the default size.
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.WindowSize = ParseSize(text); },
            fmt::format("Open the window at this size, not at {}x{}", options.WindowSize.x,
                        options.WindowSize.y))
        ->type_name("WxH");
    parser
        .add_option_function<std::string>(
            "--master-server",
            [&](const std::string& text) { options.MasterServer = ParseMasterServer(text); },
            "Offer matches with other players, who meet through this server")
        ->type_name("HOST[:PORT]");

    try {
        parser.parse(argc, argv);
        return options;
    } catch (const CLI::ParseError& error) {
        // `--help` and `--version` arrive here as well: `exit` prints their text and returns 0,
        // which becomes `Success`. For a real error it prints the message and returns another
        // number, which becomes `BadUsage`.
        return parser.exit(error) == 0 ? ExitCode::Success : ExitCode::BadUsage;
    }
}

} // namespace ovelin::app
