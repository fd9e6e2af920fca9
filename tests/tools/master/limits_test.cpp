#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "tools/master/server_fixture.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;
using master::HostRegistry;

const master::Limits Defaults;

std::string Utf8(char32_t point) {
    return EncodeUtf8({&point, 1});
}

/// Friends who join a host one after another: a new one every 5 s, from the start on, who asks
/// twice a second, as the game does, until the host has heard of it.
class ArrivingFriends {
public:
    ArrivingFriends(int ticksPerSecond, std::function<Endpoint(std::size_t)> place)
        : _ticksPerSecond(ticksPerSecond), _place(std::move(place)) {}

    /// Brings the next friend when one is due, and has the one who waits ask when that is due.
    void Tick(int tick, double now, UdpSocket& host, const Endpoint& server) {
        if (tick % (5 * _ticksPerSecond) == 0) {
            host.Send(server, ToDatagram(Hosting("ann")));
            _sockets.emplace_back(_place(_sockets.size()));
            _request.ClientId = fmt::format("friend{}", _sockets.size());
            _isAsking = true;
            _firstRequestTime = now;
            _waits.push_back(std::numeric_limits<double>::infinity());
        }
        if (_isAsking && tick % (_ticksPerSecond / 2) == 0) {
            _sockets.back().Send(server, ToDatagram(_request));
        }
    }

    /// Notes whether what the host was sent introduces the friend who waits.
    void Hear(const Texts& toHost, double now) {
        if (!_sockets.empty()) ReceiveAll(_sockets.back());
        for (const std::string& datagram : toHost) {
            if (_isAsking && TypeOfDatagram(datagram) == RequestType::Introduction &&
                FromDatagram<Introduction>(datagram).PeerId == _request.ClientId) {
                _waits.back() = now - _firstRequestTime;
                _isAsking = false;
            }
        }
    }

    /// From each friend's first request until the host heard of it.
    const std::vector<double>& Waits() const { return _waits; }

private:
    int _ticksPerSecond;
    std::function<Endpoint(std::size_t)> _place;
    std::deque<UdpSocket> _sockets;
    ConnectionRequest _request = Joining("ann", "");
    bool _isAsking = false;
    double _firstRequestTime = 0;
    std::vector<double> _waits;
};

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

TEST_F(MasterServer, ListsAsManyHostsWithTheLongestNamesAsTheBurstHolds) {
    struct Case {
        std::string_view Name;
        /// The first of ten characters of the same length, each of `Units` 16-bit units.
        char32_t Zero;
        int Units;
        std::size_t ListedCount;
    };
    const Case cases[] = {
        {"ASCII", U'0', 1, HostRegistry::MaxListedHosts},
        {"three bytes", U'\u4E00', 1, 76},
        {"four bytes, two units", U'\U0001F600', 2, HostRegistry::MaxListedHosts},
    };
    for (const auto& [name, zero, units, listedCount] : cases) {
        // A host id and a lobby name of as many of the characters as they hold, the id's first
        // ones its number.
        const auto longHost = [first = zero, width = units](std::size_t i) {
            std::string id = Utf8(first + i / 10 % 10) + Utf8(first + i % 10);
            for (int length = 2 * width; length < MaxPeerIdLength; length += width) {
                id += Utf8(first);
            }
            HostRegistrationRequest host = Hosting(id);
            host.LobbyName.clear();
            for (int length = 0; length < MaxLobbyNameLength; length += width) {
                host.LobbyName += Utf8(first);
            }
            return host;
        };
        for (std::size_t i = 0; i < HostRegistry::MaxListedHosts; ++i) {
            UdpSocket host(AtLoopback(1000 + i / Defaults.HostsPerAddress));
            EXPECT_EQ(Ask(host, longHost(i)).size(), 1u) << name << " " << i;
        }
        const Texts answers = Ask(Eve, HostListRequest{1, "v1", "*"});
        std::size_t listedSize = 0;
        for (const std::string& answer : answers) listedSize += answer.size();
        EXPECT_EQ(HostIdsIn(answers).size(), listedCount) << name << ", " << listedSize << " bytes";
        EXPECT_LE(listedSize, Defaults.Bytes.Burst) << name;
        // Until the hosts have lapsed and Eve may be sent a burst again.
        Now += HostRegistry::LapseSeconds + 1;
    }
}

TEST_F(MasterServer, RenewingFastCrowdsNoHostThatRenewsAsTheGameDoesOutOfTheLists) {
    constexpr std::uint32_t CrowdCount = 13;
    constexpr int TicksPerSecond = 100;
    constexpr int TicksPerRenewal = 5 * TicksPerSecond;
    constexpr int TicksPerList = TicksPerSecond / 4;
    constexpr int Seconds = 6;
    constexpr int ListCount = Seconds * TicksPerSecond / TicksPerList;
    std::deque<UdpSocket> crowd;
    for (std::uint32_t i = 0; i < CrowdCount; ++i) crowd.emplace_back(AtLoopback(1000 + i));
    // Eve hosts alone at her address, and four friends behind one router each host.
    UdpSocket router(AtLoopback(77));
    const std::vector<std::pair<UdpSocket*, Texts>> renewingAsTheGame = {
        {&Eve, {"eve"}}, {&router, {"den0", "den1", "den2", "den3"}}};
    // Two, as one address may be sent too few bytes for four full lists a second.
    std::deque<UdpSocket> listers;
    listers.emplace_back(AtLoopback(88));
    listers.emplace_back(AtLoopback(99));

    // Each host of the crowd renews once a tick, by registering again or by leaving and coming
    // back.
    for (const bool isComingBack : {false, true}) {
        std::vector<Texts> renewals(CrowdCount);
        for (std::uint32_t address = 0; address < CrowdCount; ++address) {
            for (std::size_t i = 0; i < Defaults.HostsPerAddress; ++i) {
                const std::string id = fmt::format("{}{}-{}", isComingBack, address, i);
                if (isComingBack) {
                    renewals[address].push_back(ToDatagram(HostUnregistrationRequest{id}));
                }
                renewals[address].push_back(ToDatagram(Hosting(id)));
            }
        }
        std::map<std::string, int> listCounts;
        const double start = Now;
        for (int tick = 0; tick < Seconds * TicksPerSecond; ++tick) {
            Now = start + static_cast<double>(tick) / TicksPerSecond;
            for (const auto& [socket, ids] : renewingAsTheGame) {
                if (tick % TicksPerRenewal != 0) continue;
                for (const std::string& id : ids) {
                    socket->Send(Server.LocalEndpoint(), ToDatagram(Hosting(id)));
                }
            }
            // An address at a time, which the server's socket holds whole.
            for (std::uint32_t address = 0; address < CrowdCount; ++address) {
                for (const std::string& renewal : renewals[address]) {
                    crowd[address].Send(Server.LocalEndpoint(), renewal);
                }
                AwaitDelivery();
                Server.Serve(Now);
            }
            if (tick % TicksPerList != TicksPerList - 1) continue;
            const Texts list = ListFor(listers[tick / TicksPerList % listers.size()], "*");
            EXPECT_EQ(list.size(), HostRegistry::MaxListedHosts) << "the lists are full";
            for (const std::string& id : list) ++listCounts[id];
        }
        for (const auto& [socket, ids] : renewingAsTheGame) {
            for (const std::string& id : ids) {
                EXPECT_GE(listCounts[id] * 10, ListCount * 9)
                    << id << (isComingBack ? " back" : "");
            }
        }
        Now += HostRegistry::LapseSeconds + 1;
    }
}

TEST_F(MasterServer, StrangersAskingToJoinAHostFromManyAddressesLeaveAFriendItsTurn) {
    constexpr std::uint32_t StrangerCount = 200;
    // Each stranger asks once a tick, within its own rate.
    constexpr int TicksPerSecond = 6;
    constexpr int Seconds = 60;
    std::deque<UdpSocket> strangers;
    for (std::uint32_t i = 0; i < StrangerCount; ++i) strangers.emplace_back(AtLoopback(1000 + i));
    const std::string strangersRequest = ToDatagram(Joining("ann", ""));

    ArrivingFriends friends(TicksPerSecond, [](std::size_t i) { return AtLoopback(500 + i); });
    std::size_t hostsReceivedSize = 0;
    for (int tick = 0; tick < Seconds * TicksPerSecond; ++tick) {
        Now = static_cast<double>(tick) / TicksPerSecond;
        // Half at a time, which the server's socket holds whole, and the friend last.
        for (std::uint32_t i = 0; i < StrangerCount; ++i) {
            strangers[i].Send(Server.LocalEndpoint(), strangersRequest);
            if (i + 1 != StrangerCount / 2) continue;
            AwaitDelivery();
            Server.Serve(Now);
        }
        friends.Tick(tick, Now, Ann, Server.LocalEndpoint());
        AwaitDelivery();
        Server.Serve(Now);

        const Texts toHost = ReceiveAll(Ann);
        for (const std::string& datagram : toHost) hostsReceivedSize += datagram.size();
        friends.Hear(toHost, Now);
    }
    EXPECT_THAT(friends.Waits(), testing::Each(testing::Le(1.0)));
    EXPECT_LE(hostsReceivedSize, Defaults.Bytes.Burst + Defaults.Bytes.PerSecond * Now)
        << "the host is sent no more than before";
    EXPECT_GT(Server.Refused().Answers, 0u) << "the strangers asked too little to test much";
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

TEST(MasterServerOfFewAddresses, RemembersFewAskersUnderAFloodFromManyAndForgetsTheQuiet) {
    constexpr std::uint32_t StrangerCount = 1000;
    constexpr std::uint32_t Batch = 100;
    constexpr double BatchSeconds = 0.01;
    const master::Limits limits{.Addresses = 50};
    master::Server server(AnyLoopbackPort, limits);
    double now = 0;
    const auto ask = [&](UdpSocket& socket, const std::string& request) {
        socket.Send(server.LocalEndpoint(), request);
        AwaitDelivery();
        server.Serve(now);
    };
    UdpSocket ann(AnyLoopbackPort);
    ask(ann, ToDatagram(Hosting("ann")));
    const std::string request = ToDatagram(Joining("ann", ""));

    for (std::uint32_t i = 0; i < StrangerCount; ++i) {
        UdpSocket(AtLoopback(1000 + i)).Send(server.LocalEndpoint(), request);
        if ((i + 1) % Batch != 0) continue;
        AwaitDelivery();
        server.Serve(now += BatchSeconds);
        ReceiveAll(ann);
        ASSERT_LE(server.RememberedAskerCount(), limits.Addresses);
    }
    EXPECT_EQ(server.RememberedAskerCount(), limits.Addresses);
    now += limits.LongestFill();
    server.Serve(now);
    EXPECT_EQ(server.RememberedAskerCount(), 0u) << "the quiet are forgotten";

    // Alone, Bob has the whole share again, which would be cut fine if the flood still counted.
    UdpSocket bob(AtLoopback(2));
    const auto burst = static_cast<std::size_t>(limits.Connections.Burst);
    for (std::size_t i = 0; i < burst; ++i) bob.Send(server.LocalEndpoint(), request);
    AwaitDelivery();
    server.Serve(now);
    EXPECT_EQ(CountOfType(ReceiveAll(ann), RequestType::Introduction), burst);
}

// What the limits leave open: the server believes every source address, so whoever has many
// addresses, or can forge them, has many shares.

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

/// Fresh addresses a second, each asking once to join a host, beyond which the server forgets none
/// of them. Each is remembered until its part of the host address's bytes would be full again,
/// which takes the longer the more ask: beyond half that address's rate over the size of one
/// introduction, here 171 bytes, they come faster than they are forgotten, and the part of every
/// asker shrinks without end.
constexpr int CrowdingAddressesPerSecond = 96;
/// The same for the longest names, in 3-byte characters, whose introductions take 405 bytes.
constexpr int CrowdingAddressesPerSecondOfLongestNames = 40;

/// Strangers who ask to join a host, each once from a fresh address, and whether a friend behind
/// the host's router is introduced within a second while they come.
struct FreshAddresses {
    std::string_view Name;
    bool AreNamesLongest;
    int PerSecond;
    bool IsFriendMet;

    friend void PrintTo(const FreshAddresses& addresses, std::ostream* out) {
        *out << addresses.Name;
    }
};

class MasterServerAskedFromFreshAddresses : public MasterServer,
                                            public testing::WithParamInterface<FreshAddresses> {};

TEST_P(MasterServerAskedFromFreshAddresses, KeepAFriendAtTheHostsAddressFromMeetingItBeyondARate) {
    const auto& [name, areNamesLongest, perSecond, isFriendMet] = GetParam();
    // The friends come from other ports of the host's address.
    constexpr int TicksPerSecond = 10;
    constexpr int Seconds = 60;
    ConnectionRequest strangersRequest = Joining("ann", "");
    if (areNamesLongest) {
        strangersRequest.ClientId.clear();
        for (int i = 0; i < MaxPeerIdLength; ++i) strangersRequest.ClientId += Utf8(U'\u4E00');
        strangersRequest.Token = strangersRequest.ClientId;
    }
    const std::string strangersDatagram = ToDatagram(strangersRequest);

    ArrivingFriends friends(TicksPerSecond, [](std::size_t) { return AnyLoopbackPort; });
    std::uint32_t strangerCount = 0;
    for (int tick = 0; tick < Seconds * TicksPerSecond; ++tick) {
        Now = static_cast<double>(tick) / TicksPerSecond;
        // Spread evenly over each second.
        const auto dueCount = static_cast<std::uint32_t>(perSecond * (tick + 1) / TicksPerSecond);
        for (; strangerCount < dueCount; ++strangerCount) {
            UdpSocket(AtLoopback(1000 + strangerCount))
                .Send(Server.LocalEndpoint(), strangersDatagram);
        }
        friends.Tick(tick, Now, Ann, Server.LocalEndpoint());
        AwaitDelivery();
        Server.Serve(Now);
        friends.Hear(ReceiveAll(Ann), Now);
    }
    const std::vector<double>& waits = friends.Waits();
    const auto metCount = std::ranges::count_if(waits, [](double wait) { return wait <= 1; });
    const auto rememberedCount = static_cast<double>(Server.RememberedAskerCount());
    if (isFriendMet) {
        EXPECT_EQ(metCount, std::ssize(waits)) << testing::PrintToString(waits);
        EXPECT_LT(rememberedCount, perSecond) << "the strangers are forgotten";
    } else {
        // Only the first few, while the strangers are still few.
        EXPECT_LE(3 * metCount, std::ssize(waits)) << testing::PrintToString(waits);
        EXPECT_GE(rememberedCount, 0.9 * strangerCount) << "the strangers are never forgotten";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , MasterServerAskedFromFreshAddresses,
    testing::Values(
        FreshAddresses{"ShortNamesBelow", false, CrowdingAddressesPerSecond * 19 / 20, true},
        FreshAddresses{"ShortNamesAbove", false, CrowdingAddressesPerSecond * 21 / 20, false},
        FreshAddresses{"LongestNamesBelow", true,
                       CrowdingAddressesPerSecondOfLongestNames * 19 / 20, true},
        FreshAddresses{"LongestNamesAbove", true,
                       CrowdingAddressesPerSecondOfLongestNames * 21 / 20, false}),
    testing::PrintToStringParamName());

} // namespace
} // namespace ovelin::test
