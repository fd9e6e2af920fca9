/*
 * Tests the opening of web addresses on a desktop without starting a real browser. The fixture
 * writes two shell scripts named like the system's tools into a temporary folder and puts that
 * folder first in PATH, so the opener runs them instead. The script for opening leaves a note on
 * disk, which the tests wait for, and refusals are read from the log.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/desktop/address_opener.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A desktop whose registry knows a program for web addresses alone, and whose opener notes what
/// it was given.
class Desktop : public testing::Test {
protected:
    Desktop() {
        // The third argument is the type asked for, as in "xdg-mime query default
        // x-scheme-handler/https". For other types the script prints nothing and still succeeds,
        // so empty output has to count as no program.
        Program("xdg-mime", R"(case "$3" in x-scheme-handler/https) echo browser.desktop ;; esac)");
        Program("xdg-open", R"(echo "$1" > "$(dirname "$0")/opened")");
    }

    void Program(const char* name, const char* body) const {
        const fs::path path = programs.Write(name, fmt::format("#!/bin/sh\n{}\n", body));
        fs::permissions(path, fs::perms::owner_all);
    }

    /// What the opener was given, once it has run; nothing when it has not run within a while.
    std::string Opened(std::chrono::milliseconds patience) const {
        const fs::path note = programs.Path() / "opened";
        for (auto waited = std::chrono::milliseconds(0); waited < patience; waited += Pause) {
            std::string line;
            // The shell creates the note before echo fills it, so an empty note is read again
            // later, just like a missing one.
            if (std::ifstream(note) >> line) return line;
            std::this_thread::sleep_for(Pause);
        }
        return {};
    }

    static constexpr std::chrono::milliseconds Pause{10};

    TestWorld world;
    TempFolder programs;
    // Must come after the folder whose path it uses. The system folders stay in PATH because the
    // scripts call dirname.
    ScopedVariable programsFirst{"PATH", programs.Path().string() + ":/usr/bin:/bin"};
    DesktopAddressOpener opener;
};

TEST_F(Desktop, OpensAnAddressThatItHasAProgramFor) {
    opener.Open("https://ovelin.example");
    EXPECT_EQ(Opened(std::chrono::seconds(10)), "https://ovelin.example");
    EXPECT_THAT(world.TakeWarnings(), IsEmpty());
}

TEST_F(Desktop, LogsWhatItCannotOpenAndOpensNothing) {
    // The first address is well formed but its scheme has no program. The second has no scheme,
    // and the third has characters that a scheme may not contain.
    const struct {
        const char* address;
        const char* reason;
    } cases[] = {
        {"market://details?id=example.ovelin", "no program here opens market addresses"},
        {"details?id=example.ovelin", "it is no address"},
        {"$(touch x)://details", "it is no address"},
    };
    for (const auto& [address, reason] : cases) {
        opener.Open(address);
        EXPECT_THAT(world.TakeWarnings(), ElementsAre(HasSubstr(reason))) << address;
    }
    // Waits out the whole time, since only that shows that nothing was started; hence the short
    // patience.
    EXPECT_EQ(Opened(std::chrono::milliseconds(200)), "");
}

} // namespace
} // namespace ovelin::test
