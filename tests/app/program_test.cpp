/*
 * Tests the program from outside and from within. `Launch` runs the built executable through a
 * shell in a temporary folder and returns its exit code and both output streams, which the first
 * three tests examine. The last two call `RunProgram` inside the test process, with SDL's
 * offscreen video driver and OpenAL Soft's null output, so that it gets past the search for a
 * display.
 */
#include <cstdlib>

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/program.h"
#include "support/scoped_variable.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
    int Code;
    std::string Output;
    std::string Errors;
};

/// Runs the real program in an empty environment, which has no display.
Outcome Launch(const std::string& arguments, const fs::path& program = OVELIN_PROGRAM) {
    // Serves as working directory and as home, and receives the two output files. It is deleted on
    // return, after the files have been read.
    const TempFolder home;
    // The paths are quoted and may hold spaces, but no single quote. The arguments are left bare,
    // so the shell splits `--size 800` into two. SDL can draw through KMSDRM without a display
    // server, so that driver is given a device index far out of the usual range.
    const std::string command =
        fmt::format(R"(cd '{}' && env -i HOME="$PWD" XDG_RUNTIME_DIR="$PWD" )"
                    "SDL_KMSDRM_DEVICE_INDEX=99 '{}' {} >output 2>errors",
                    home.Path().string(), program.string(), arguments);
    const int status = std::system(command.c_str());
    // `system` gives a wait status, not the exit code: on Linux, code 2 arrives as 512.
    return {WEXITSTATUS(status), ReadFile(home.Path() / "output"),
            ReadFile(home.Path() / "errors")};
}

TEST(Program, AnswersQuestionsWithoutADisplay) {
    for (const auto& [arguments, answer] :
         {std::pair{"--help", "--data-dir DIR"}, std::pair{"--version", "ovelin 1."}}) {
        const Outcome outcome = Launch(arguments);
        EXPECT_EQ(outcome.Code, 0);
        EXPECT_THAT(outcome.Output, HasSubstr(answer));
    }
}

// Bad arguments end with code 2, a failed start with 1. `--data-dir output` names the file that
// the shell creates for the redirected output before the program runs, so it exists but is no
// folder. The port 99999 is above 65535, the highest there is. The last case has valid arguments,
// and so gets as far as the display.
TEST(Program, NamesWhatKeepsItFromStarting) {
    const struct {
        const char* Arguments;
        int Code;
        const char* Message;
    } cases[] = {
        {"--bogus", 2, "--bogus"},
        {"--size", 2, "--size"},
        {"--size 800", 2, "'800' is not a size from 320x180 to 8192x8192"},
        {"--size 800x600x2", 2, "is not a size"},
        {"--size 0x600", 2, "is not a size"},
        {"--size 800x99999999999", 2, "is not a size"},
        {"--data-dir output", 2, "'output' is not a folder"},
        {"--master-server host:99999", 2, "--master-server"},
        {"--size 800x600 --data-dir new", 1, "no display"},
    };
    for (const auto& [arguments, code, message] : cases) {
        const Outcome outcome = Launch(arguments);
        EXPECT_EQ(outcome.Code, code) << arguments;
        EXPECT_THAT(outcome.Errors, HasSubstr(message));
    }
}

TEST(Program, FindsItsFilesThroughALinkAndMissesThemWhenMovedAlone) {
    const TempFolder elsewhere;
    const fs::path bin = elsewhere.Path() / "bin";
    fs::create_directory(bin);
    fs::create_symlink(OVELIN_PROGRAM, bin / "linked");
    fs::copy_file(OVELIN_PROGRAM, bin / "moved");

    // The complaint about the display shows that the linked program got past looking for its
    // files.
    EXPECT_THAT(Launch("", bin / "linked").Errors, HasSubstr("no display"));
    const Outcome outcome = Launch("", bin / "moved");
    EXPECT_EQ(outcome.Code, 1);
    EXPECT_THAT(outcome.Errors, HasSubstr("files are missing"));
}

TEST(Program, StartsAndEndsWellWhenItIsAskedToQuit) {
    const TempFolder data;
    const ScopedVariable devices[] = {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}};
    // The event queue must exist before the quit event can be pushed. The event then waits there
    // for the program, which would otherwise run on.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);

    const char* arguments[] = {"ovelin", "--size", "320x180", "--data-dir", data.Path().c_str()};
    EXPECT_EQ(app::RunProgram(std::size(arguments), arguments), app::ExitCode::Success);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(Program, FailsForALevelThatIsMissingOrCannotBePlayed) {
    const TempFolder data;
    const ScopedVariable devices[] = {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}};
    for (const char* scene : {"Assets/Levels/Nowhere", "Assets/Scenes/MainMenu"}) {
        const char* arguments[] = {"ovelin", scene, "--data-dir", data.Path().c_str()};
        // Capturing begins anew for each scene, so each message must name its own.
        testing::internal::CaptureStderr();
        EXPECT_EQ(app::RunProgram(std::size(arguments), arguments), app::ExitCode::Failure);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(scene));
    }
}

} // namespace
} // namespace ovelin::test
