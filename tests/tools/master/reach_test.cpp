#include <cmath>
#include <deque>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tools/master/server_fixture.h"

// What the limits leave open, as the documents tell it: the server believes every source address,
// so whoever has many addresses, or can forge them, has many shares.

namespace ovelin::test {
namespace {

using namespace multiplayer;
using master::HostRegistry;

const master::Limits Defaults;

TEST_F(MasterServer, ManyAddressesScanThePinsAsFastAsTheirSharesAdd) {
    constexpr int FirstPin = 1000;
    constexpr int PinCount = 9000;
    constexpr std::size_t AddressCount = 36;
    constexpr int PinsEach = PinCount / static_cast<int>(AddressCount);
    constexpr double TickSeconds = 0.25;
    constexpr int AsksPerTick = 2;
    // The burst at once, and then the rate.
    const double expectedSeconds = (PinsEach - Defaults.Lists.Burst) / Defaults.Lists.PerSecond;

    std::deque<UdpSocket> scanners;
    std::vector<int> nextPins;
    for (std::size_t i = 0; i < AddressCount; ++i) {
        scanners.emplace_back(AtLoopback(1000 + static_cast<std::uint32_t>(i)));
        nextPins.push_back(FirstPin + static_cast<int>(i) * PinsEach);
    }
    Ask(Ann, Hosting("ann", "private-7777"));
    bool isFound = false;
    std::size_t doneCount = 0;
    for (; doneCount < AddressCount; Now += TickSeconds) {
        if (std::fmod(Now, 5) == 0) Ask(Ann, Hosting("ann", "private-7777"));
        for (std::size_t i = 0; i < AddressCount; ++i) {
            const int end = FirstPin + static_cast<int>(i + 1) * PinsEach;
            for (int pin = nextPins[i]; pin < std::min(end, nextPins[i] + AsksPerTick); ++pin) {
                scanners[i].Send(
                    Server.LocalEndpoint(),
                    ToDatagram(HostListRequest{pin, "v1", fmt::format("private-{}", pin)}));
            }
        }
        AwaitDelivery();
        Server.Serve(Now);
        doneCount = 0;
        for (std::size_t i = 0; i < AddressCount; ++i) {
            // What is not answered is asked again.
            for (const std::string& answer : ReceiveAll(scanners[i])) {
                const auto list = FromDatagram<HostListResponse>(answer);
                isFound = isFound || !list.Hosts.empty();
                nextPins[i] = std::max(nextPins[i], list.RequestId + 1);
            }
            doneCount += nextPins[i] == FirstPin + static_cast<int>(i + 1) * PinsEach ? 1 : 0;
        }
    }
    EXPECT_TRUE(isFound);
    EXPECT_NEAR(Now, expectedSeconds, 1) << "the scan took another time than the shares give";
}

TEST_F(MasterServer, FiveHundredAndTwelveAddressesTakeEveryPlace) {
    const std::size_t addressCount = HostRegistry::MaxRegistrations / Defaults.HostsPerAddress;
    EXPECT_EQ(addressCount, 512u);
    for (std::size_t i = 0; i < addressCount; ++i) {
        UdpSocket address(AtLoopback(1000 + static_cast<std::uint32_t>(i)));
        for (std::size_t j = 0; j < Defaults.HostsPerAddress; ++j) {
            address.Send(Server.LocalEndpoint(), ToDatagram(Hosting(fmt::format("h{}-{}", i, j))));
        }
        AwaitDelivery();
        Server.Serve(Now);
        EXPECT_EQ(ReceiveAll(address).size(), Defaults.HostsPerAddress) << i;
    }
    EXPECT_EQ(Ask(Ann, Hosting("ann")), Texts{}) << "there is no place left";
}

TEST_F(MasterServer, BelievesWhateverComesFromAHostsEndpoint) {
    Ask(Ann, Hosting("ann"));
    // One datagram from Ann's endpoint, whoever sent it, and Eve has her place.
    Ann.Send(Server.LocalEndpoint(), ToDatagram(HostUnregistrationRequest{"ann"}));
    EXPECT_EQ(Ask(Eve, Hosting("ann")).size(), 1u);
    EXPECT_EQ(CountOfType(Ask(Bob, Joining("ann", "")), RequestType::ConnectToHost), 1u);
    EXPECT_EQ(CountOfType(ReceiveAll(Eve), RequestType::Introduction), 1u) << "Eve is introduced";
}

} // namespace
} // namespace ovelin::test
