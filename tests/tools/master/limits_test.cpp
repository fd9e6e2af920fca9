#include <deque>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tools/master/server_fixture.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;
using master::HostRegistry;

const master::Limits Defaults;

TEST_F(MasterServer, APinScanFindsNothingInAMinuteWhileAFriendFindsTheGameAtOnce) {
    constexpr int FirstPin = 1000;
    constexpr int PinsPerTick = 20;
    constexpr int TicksPerSecond = 10;
    constexpr int ScanSeconds = 60;
    constexpr int TicksPerRenewal = 5 * TicksPerSecond;
    const auto ask = [](int pin) {
        return HostListRequest{pin, "v1", "private-" + std::to_string(pin)};
    };

    // Eve asks again for every PIN that went unanswered, and so learns all that she can.
    int nextPin = FirstPin;
    std::size_t sentCount = 0;
    for (int tick = 0; tick < ScanSeconds * TicksPerSecond; ++tick) {
        Now = static_cast<double>(tick) / TicksPerSecond;
        if (tick % TicksPerRenewal == 0) Ask(Ann, Hosting("ann", "private-7777"));
        if (tick == ScanSeconds * TicksPerSecond / 2) {
            EXPECT_EQ(List("private-7777"), Texts{"ann"});
        }

        for (int pin = nextPin; pin < nextPin + PinsPerTick; ++pin) {
            Eve.Send(Server.LocalEndpoint(), ToDatagram(ask(pin)));
        }
        sentCount += PinsPerTick;
        AwaitDelivery();
        Server.Serve(Now);
        for (const std::string& answer : ReceiveAll(Eve)) {
            const auto list = FromDatagram<HostListResponse>(answer);
            EXPECT_THAT(list.Hosts, testing::IsEmpty()) << list.RequestId;
            nextPin = list.RequestId + 1;
        }
    }
    // At this pace the 9,000 PINs take more than half an hour.
    const auto scannedCount = static_cast<std::size_t>(nextPin - FirstPin);
    EXPECT_LE(scannedCount, Defaults.Lists.Burst + Defaults.Lists.PerSecond * ScanSeconds);
    EXPECT_EQ(Server.Refused().Lists, sentCount - scannedCount);
}

TEST_F(MasterServer, AnswersListsAndConnectionsOfEachAddressWithinItsRate) {
    Ask(Ann, Hosting("ann"));
    for (const auto& [request, limit] : RatedRequests("ann")) {
        const auto flood = static_cast<std::size_t>(2 * limit.Burst);
        EXPECT_EQ(AnswerCount(Eve, request, flood), limit.Burst) << request;
        EXPECT_EQ(AnswerCount(Bob, request, 1), 1u) << "another address waits";
        Now += 1;
        EXPECT_EQ(AnswerCount(Eve, request, flood), limit.PerSecond) << request;
        Now += limit.SecondsToFill();
        EXPECT_EQ(AnswerCount(Eve, request, flood), limit.Burst) << request;
    }
}

TEST_F(MasterServer, AnAddressHoldsAFewHostsAndAlwaysRenewsThem) {
    // Each from a port of its own, which changes nothing.
    std::deque<UdpSocket> eves;
    const auto registerEve = [&](std::size_t i) {
        if (i == eves.size()) eves.emplace_back(Endpoint{Eve.LocalEndpoint().Address, 0});
        return Ask(eves[i], Hosting("eve" + std::to_string(i))).size() == 1;
    };
    for (std::size_t i = 0; i < Defaults.HostsPerAddress; ++i) EXPECT_TRUE(registerEve(i)) << i;

    EXPECT_FALSE(registerEve(Defaults.HostsPerAddress));
    EXPECT_TRUE(registerEve(0)) << "renewal";
    EXPECT_EQ(Ask(Ann, Hosting("ann")).size(), 1u) << "another address";
    Ask(eves[1], HostUnregistrationRequest{"eve1"});
    EXPECT_TRUE(registerEve(Defaults.HostsPerAddress));
    EXPECT_EQ(Server.Refused().Registrations, 1u);
}

TEST_F(MasterServer, SendsAnAddressNoMoreBytesThanItsBucketWhateverItAsks) {
    // The longest names, from as many addresses as that takes.
    const auto longHost = [](std::size_t i) {
        HostRegistrationRequest host = Hosting(fmt::format("{:0>{}}", i, MaxPeerIdLength));
        host.LobbyName.resize(MaxLobbyNameLength, '.');
        return host;
    };
    for (std::size_t i = 0; i < HostRegistry::MaxListedHosts; ++i) {
        UdpSocket host(AtLoopback(1000 + i / Defaults.HostsPerAddress));
        Ask(host, longHost(i));
    }
    Texts answers = Ask(Eve, HostListRequest{1, "v1", "*"});
    EXPECT_EQ(HostIdsIn(answers).size(), HostRegistry::MaxListedHosts) << "a full list comes whole";

    const Texts requests = {ToDatagram(HostListRequest{1, "v1", "*"}),
                            ToDatagram(Joining(longHost(0).HostId, "")),
                            ToDatagram(Hosting("eve"))};
    constexpr int Ticks = 100;
    constexpr double TickSeconds = 0.1;
    constexpr int RequestsPerTick = 30;
    std::size_t receivedSize = 0;
    for (int tick = 0; tick <= Ticks; ++tick) {
        for (const std::string& answer : answers) receivedSize += answer.size();
        ASSERT_LE(receivedSize, Defaults.Bytes.Burst + Defaults.Bytes.PerSecond * Now) << Now;
        Now = tick * TickSeconds;
        for (int i = 0; i < RequestsPerTick; ++i) {
            Eve.Send(Server.LocalEndpoint(), requests[i % requests.size()]);
        }
        AwaitDelivery();
        Server.Serve(Now);
        answers = ReceiveAll(Eve);
    }
    EXPECT_GT(receivedSize, Defaults.Bytes.PerSecond * Now) << "she asked too little to test much";
    EXPECT_GT(Server.Refused().Answers, 0u);
}

TEST_F(MasterServer, RemembersABoundedNumberOfAddressesUnderAFloodFromMany) {
    constexpr std::uint32_t FirstStranger = 1 << 16;
    constexpr std::uint32_t StrangerCount = 100'000;
    constexpr std::uint32_t Batch = 200;
    constexpr double BatchSeconds = 0.001;
    const std::string request = ToDatagram(HostListRequest{1, "v1", "*"});

    std::size_t evesAnswerCount = 0;
    for (std::uint32_t i = 0; i < StrangerCount; ++i) {
        UdpSocket(AtLoopback(FirstStranger + i)).Send(Server.LocalEndpoint(), request);
        if ((i + 1) % Batch != 0) continue;
        // Eve keeps scanning, and the flood does not make the server forget her.
        Eve.Send(Server.LocalEndpoint(), request);
        AwaitDelivery();
        Server.Serve(Now += BatchSeconds);
        evesAnswerCount += ReceiveAll(Eve).size();
        ASSERT_LE(Server.RememberedAddressCount(), Defaults.Addresses);
    }
    EXPECT_EQ(Server.RememberedAddressCount(), Defaults.Addresses);
    EXPECT_LE(evesAnswerCount, Defaults.Lists.Burst + Defaults.Lists.PerSecond * Now);

    Now += Defaults.LongestFill() + BatchSeconds;
    Server.Serve(Now);
    EXPECT_EQ(Server.RememberedAddressCount(), 0u) << "the quiet are forgotten";
}

} // namespace
} // namespace ovelin::test
