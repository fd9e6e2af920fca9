#include "engine/platform/desktop/address_opener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

extern char** environ;

namespace ovelin::engine {
namespace {

/// SDL leaves the work to this program, and reports success even when there is none.
constexpr const char* DesktopOpener = "xdg-open";
/// Tells which program the desktop has for a kind of address, so that a refusal can be told.
constexpr const char* DesktopRegistry = "xdg-mime";

bool IsInstalled(const char* program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access(fmt::format("{}/{}", folder, program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

/// "https" of "https://…", or nothing when the text does not begin with a scheme.
std::string SchemeOf(const std::string& address) {
    const std::size_t colon = address.find(':');
    if (colon == 0 || colon == std::string::npos) return {};
    const std::string scheme = address.substr(0, colon);
    const auto isSchemeCharacter = [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    };
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
    if (!std::ranges::all_of(scheme, isSchemeCharacter)) return {};
    return scheme;
}

/// What a program prints, run directly and never through a shell; nothing when it cannot run.
std::string OutputOf(std::vector<std::string> command) {
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    const bool started =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    std::string output;
    std::array<char, 256> chunk{};
    for (ssize_t read = 0; started && (read = ::read(pipe[0], chunk.data(), chunk.size())) > 0;)
        output.append(chunk.data(), static_cast<std::size_t>(read));
    ::close(pipe[0]);
    if (started) waitpid(child, nullptr, 0);
    return output;
}

/// Whether the desktop names a program for the scheme. Without its registry it cannot tell, and
/// the opener is left to try.
bool HasProgramFor(const std::string& scheme) {
    if (!IsInstalled(DesktopRegistry)) return true;
    const std::string program =
        OutputOf({DesktopRegistry, "query", "default", "x-scheme-handler/" + scheme});
    return program.find_first_not_of(" \t\r\n") != std::string::npos;
}

} // namespace

void DesktopAddressOpener::Open(const std::string& address) {
    const std::string scheme = SchemeOf(address);
    if (scheme.empty()) {
        LogWarning("{} cannot be opened: it is no address", address);
    } else if (!IsInstalled(DesktopOpener)) {
        LogWarning("{} cannot be opened: {} is not installed", address, DesktopOpener);
    } else if (!HasProgramFor(scheme)) {
        LogWarning("{} cannot be opened: no program here opens {} addresses", address, scheme);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("{} cannot be opened: {}", address, SDL_GetError());
    }
}

} // namespace ovelin::engine
