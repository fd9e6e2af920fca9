#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ovelin::test {
namespace {

/// The unit of `ru_maxrss`.
constexpr double KilobytesPerMegabyte = 1024;

/// Tests of a program built beside this one, run in a process of their own so that nothing else
/// adds to their peak.
struct TestRun {
    const char* Program;
    const char* Filter;
};

/// Every lesson and every level, won through the real menus.
constexpr TestRun Campaign{"play_whole_tests", "Playthrough.*"};
/// The main loop in its window, drawing nothing: what the game holds before it loads anything.
constexpr TestRun EmptyWindow{"engine_runtime_tests", "MainLoop.*"};

/// The peak resident size of a finished run, or why there is none.
struct Peak {
    double Megabytes = 0;
    std::string Error;
};

/// The most that this process has held so far.
double OwnPeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / KilobytesPerMegabyte;
}

/// All that the other end writes, until it closes the pipe.
std::string ReadAll(int pipe) {
    std::string text;
    std::array<char, 4096> chunk{};
    while (true) {
        const ssize_t read = ::read(pipe, chunk.data(), chunk.size());
        if (read > 0) text.append(chunk.data(), static_cast<std::size_t>(read));
        else if (read == 0 || errno != EINTR) return text;
    }
}

/// Runs the tests to their end. What they print is kept from the table of results; a failure names
/// the command that shows it.
Peak Measure(const TestRun& run) {
    std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / run.Program);
    std::string filter = std::string("--gtest_filter=") + run.Filter;
    const std::string command = program + " '" + filter + "'";
    if (access(program.c_str(), X_OK) != 0) return {.Error = program + " is not built"};

    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) return {.Error = command + ": " + std::strerror(errno)};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    char* arguments[] = {program.data(), filter.data(), nullptr};
    const double ownPeak = OwnPeakMegabytes();
    pid_t child = 0;
    const int spawnError =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    const std::string output = spawnError == 0 ? ReadAll(pipe[0]) : "";
    close(pipe[0]);
    if (spawnError != 0) return {.Error = command + " cannot start: " + std::strerror(spawnError)};

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) return {.Error = command + " is lost: " + std::strerror(errno)};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {.Error = command + " fails"};
    // A filter that matches nothing passes too, and would measure an idle program.
    if (output.find("[  PASSED  ] 0 tests") != std::string::npos)
        return {.Error = command + " runs no test"};
    // A child is charged with at least the peak of the process that starts it, so only a figure
    // above this one's own is the child's.
    const double peak = static_cast<double>(usage.ru_maxrss) / KilobytesPerMegabyte;
    if (peak <= ownPeak) {
        return {.Error = command + " cannot be told from the " +
                         std::to_string(std::lround(ownPeak)) +
                         " MB of the bench; run Memory/Campaign alone (--benchmark_filter=Memory)"};
    }
    return {.Megabytes = peak};
}

/// What the whole campaign holds at most beyond an empty window.
void CampaignMemory(benchmark::State& state) {
    const auto failed = [&state](const Peak& peak) {
        if (!peak.Error.empty()) state.SkipWithError(peak.Error.c_str());
        return !peak.Error.empty();
    };
    for (auto _ : state) {
        const Peak empty = Measure(EmptyWindow);
        if (failed(empty)) return;
        const Peak campaign = Measure(Campaign);
        if (failed(campaign)) return;
        state.counters["campaign MB"] = campaign.Megabytes;
        state.counters["empty MB"] = empty.Megabytes;
        state.counters["above empty MB"] = campaign.Megabytes - empty.Megabytes;
    }
}

/// Once: the campaign takes its time, and one run shows its peak. This file links first among the
/// benchmarks, so that this one runs before any game has grown the bench.
BENCHMARK(CampaignMemory)
    ->Name("Memory/Campaign")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace ovelin::test
