#include <chrono>
#include <csignal>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tools/master/server_fixture.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;
using std::chrono::steady_clock;

/// The built master server, run with its default limits on loopback by a process of its own.
class MasterProgram {
public:
    MasterProgram() {
        int log[2];
        if (pipe(log) != 0) throw std::runtime_error("There is no pipe to be had");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, log[0]);
        const char* arguments[] = {
            OVELIN_MASTER_PROGRAM, "--bind", "127.0.0.1", "--port", "0", nullptr};
        const int error = posix_spawn(&_process, arguments[0], &actions, nullptr,
                                      const_cast<char* const*>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(log[1]);
        _log = log[0];
        if (error != 0) throw std::runtime_error("The master server cannot be started");

        // "info: Listening on 127.0.0.1:PORT"
        std::string line;
        for (char c = 0; read(_log, &c, 1) == 1 && c != '\n';) line += c;
        const auto port = line.substr(line.rfind(':') + 1);
        _endpoint = {IpAddress::Loopback(), static_cast<std::uint16_t>(std::stoi(port))};
    }
    MasterProgram(const MasterProgram&) = delete;
    MasterProgram& operator=(const MasterProgram&) = delete;

    ~MasterProgram() {
        kill(_process, SIGTERM);
        int status = 0;
        waitpid(_process, &status, 0);
        close(_log);
    }

    const Endpoint& LocalEndpoint() const { return _endpoint; }

private:
    pid_t _process = 0;
    int _log = -1;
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

} // namespace
} // namespace ovelin::test
