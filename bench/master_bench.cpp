#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "master/server/server.h"
#include "support/network/loopback.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;

/// What loopback holds for a port without dropping any.
constexpr int RequestsPerServe = 128;
/// The server's clock runs this much for every batch, which makes a flood of 128,000 a second.
constexpr double SecondsPerServe = 0.001;

/// One address asks for every PIN of a private game, again and again, as fast as it can send. The
/// figure is the requests that the server takes in a second, whether it answers or refuses them.
void MasterServerUnderAFloodFromOneAddress(benchmark::State& state) {
    master::Server server(AnyLoopbackPort);
    UdpSocket host(AnyLoopbackPort);
    host.Send(server.LocalEndpoint(),
              ToDatagram(HostRegistrationRequest{1, "ann", "127.0.0.1", 1, "v1", "Den",
                                                 "private-7777", ""}));
    UdpSocket eve(AnyLoopbackPort);
    std::vector<std::string> requests;
    for (int pin = 1000; pin <= 9999; ++pin) {
        requests.push_back(
            ToDatagram(HostListRequest{pin, "v1", "private-" + std::to_string(pin)}));
    }

    double now = 0;
    std::size_t sentCount = 0;
    std::size_t answerCount = 0;
    for (auto _ : state) {
        state.PauseTiming();
        answerCount += ReceiveAll(eve).size();
        for (int i = 0; i < RequestsPerServe; ++i) {
            eve.Send(server.LocalEndpoint(), requests[sentCount++ % requests.size()]);
        }
        AwaitDelivery();
        state.ResumeTiming();
        server.Serve(now += SecondsPerServe);
    }
    answerCount += ReceiveAll(eve).size();

    const master::Refusals& refused = server.Refused();
    if (refused.Lists + answerCount != sentCount) state.SkipWithError("requests went astray");
    state.SetItemsProcessed(static_cast<std::int64_t>(sentCount));
    state.counters["answered"] = static_cast<double>(answerCount);
}

BENCHMARK(MasterServerUnderAFloodFromOneAddress);

} // namespace
} // namespace ovelin::test
