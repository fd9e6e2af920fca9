#include <chrono>
#include <csignal>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tools/master/server_fixture.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;
using std::chrono::steady_clock;

/// Starts the built master server on loopback with these options besides, its log going to a pipe
/// whose reading end is `log`.
pid_t StartProgram(const std::vector<std::string>& options, int& log) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("There is no pipe to be had");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    std::vector<const char*> arguments = {OVELIN_MASTER_PROGRAM, "--bind", "127.0.0.1", "--port",
                                          "0"};
    for (const std::string& option : options) arguments.push_back(option.c_str());
    arguments.push_back(nullptr);
    pid_t process = 0;
    const int error = posix_spawn(&process, arguments[0], &actions, nullptr,
                                  const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    log = ends[0];
    if (error != 0) throw std::runtime_error("The master server cannot be started");
    return process;
}

/// The built master server, run with its default limits on loopback by a process of its own.
class MasterProgram {
public:
    MasterProgram() : _process(StartProgram({}, _log)) {
        // "info: Listening on 127.0.0.1:PORT"
        std::string line;
        for (char c = 0; read(_log, &c, 1) == 1 && c != '\n';) line += c;
        try {
            const auto port = line.substr(line.rfind(':') + 1);
            _endpoint = {IpAddress::Loopback(), static_cast<std::uint16_t>(std::stoi(port))};
        } catch (...) {
            // A destructor does not run for what its constructor left, and the program would stay.
            Stop();
            throw;
        }
    }
    MasterProgram(const MasterProgram&) = delete;
    MasterProgram& operator=(const MasterProgram&) = delete;

    ~MasterProgram() { Stop(); }

    const Endpoint& LocalEndpoint() const { return _endpoint; }

private:
    void Stop() const {
        kill(_process, SIGTERM);
        int status = 0;
        waitpid(_process, &status, 0);
        close(_log);
    }

    int _log = -1;
    pid_t _process = 0;
    Endpoint _endpoint;
};

/// What arrives until `count` datagrams have, and then the program has been quiet for a while.
Texts AnswersTo(UdpSocket& socket, std::size_t count) {
    constexpr std::chrono::seconds Patience(10);
    constexpr std::chrono::milliseconds Quiet(200);
    Texts answers;
    while (true) {
        socket.WaitForDatagram(answers.size() < count ? Patience : Quiet);
        auto datagram = socket.Receive();
        if (!datagram) return answers;
        answers.push_back(std::move(datagram->Bytes));
    }
}

TEST(MasterProgram, HoldsEachLoopbackAddressToItsLimits) {
    constexpr int BurstsInAFlood = 4;
    const master::Limits defaults;
    const MasterProgram master;
    UdpSocket eve(AtLoopback(2));
    UdpSocket ann(AtLoopback(3));
    UdpSocket bob(AtLoopback(4));

    for (std::size_t i = 0; i <= defaults.HostsPerAddress; ++i) {
        eve.Send(master.LocalEndpoint(), ToDatagram(Hosting("eve" + std::to_string(i))));
    }
    EXPECT_EQ(AnswersTo(eve, defaults.HostsPerAddress).size(), defaults.HostsPerAddress);
    ann.Send(master.LocalEndpoint(), ToDatagram(Hosting("ann")));
    EXPECT_EQ(AnswersTo(ann, 1).size(), 1u);

    const std::vector<RatedRequest> cases = RatedRequests("ann");
    for (const auto& [request, limit] : cases) {
        const RequestType type = TypeOfDatagram(request);
        const auto start = steady_clock::now();
        for (int i = 0; i < BurstsInAFlood * static_cast<int>(limit.Burst); ++i) {
            eve.Send(master.LocalEndpoint(), request);
        }
        const auto burst = static_cast<std::size_t>(limit.Burst);
        const std::size_t answerCount = CountOfType(AnswersTo(eve, burst), type);
        const std::chrono::duration<double> seconds = steady_clock::now() - start;
        EXPECT_GE(answerCount, limit.Burst) << request;
        EXPECT_LE(answerCount, limit.Burst + limit.PerSecond * seconds.count()) << request;

        bob.Send(master.LocalEndpoint(), request);
        EXPECT_EQ(CountOfType(AnswersTo(bob, 1), type), 1u) << "another address waits";
    }
    bob.Send(master.LocalEndpoint(), cases[0].Datagram);
    EXPECT_EQ(HostIdsIn(AnswersTo(bob, 1)).size(), defaults.HostsPerAddress + 1);
}

TEST(MasterProgram, RefusesALimitThatIsNoNumberOrOutOfRange) {
    const std::vector<std::vector<std::string>> cases = {
        {"--lists-per-second", "nan"},      {"--connections-burst", "nan"},
        {"--bytes-per-second", "inf"},      {"--lists-per-second", "0"},
        {"--connections-per-second", "-1"}, {"--bytes-burst", "1199"},
        {"--hosts-per-address", "0"},       {"--addresses", "-1"},
    };
    for (const auto& options : cases) {
        int log = -1;
        const pid_t process = StartProgram(options, log);
        std::string text;
        for (char c = 0; read(log, &c, 1) == 1;) {
            text += c;
            if (text.ends_with("Listening")) kill(process, SIGTERM);
        }
        close(log);
        int status = 0;
        waitpid(process, &status, 0);
        EXPECT_THAT(text, testing::HasSubstr(fmt::format("{}: \"{}\" is not a number in",
                                                         options[0], options[1])));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << text;
    }
}

} // namespace
} // namespace ovelin::test
