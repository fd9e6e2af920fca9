/*
 * Drives a server over loopback sockets and checks what each peer receives. The fixture's `Ask`
 * sends one request, has the server handle it at the hand-set time `Now` and drains the asking
 * socket, so that an answer does not spill into a later expectation. What a peer was sent without
 * asking is read with `ReceiveAll`. Server and clock last through one test, so the order of its
 * requests matters.
 */
#include <gmock/gmock.h>

#include "multiplayer/peers/tools/validate.h"
#include "support/network/mutation.h"
#include "support/test_world.h"
#include "tools/master/server_fixture.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;
using master::HostRegistry;
using Error = ConnectToHostResponse::Error;

TEST_F(MasterServer, ListsByVersionAndGameTypeAndNeverShowsAPassword) {
    // The second byte, octal 17, equals the length of the JSON behind it, 15 characters.
    EXPECT_EQ(Ask(Ann, Hosting("open")), Texts{"\1\17{\"RequestId\":7}"});
    Ask(Ann, Hosting("guarded", "any", "sesame"));
    Ask(Ann, Hosting("friend", "private-1234"));

    // The later registration is listed first, and `*` covers the public game type alone, so
    // `friend` is missing here.
    EXPECT_EQ(List("*"), (Texts{"guarded locked", "open"}));
    EXPECT_EQ(List("private-1234"), Texts{"friend"});
    // A private game type has to be given whole: neither its beginning, nor a `*` after that, nor
    // a near miss finds the host.
    for (const char* filter : {"", "private-", "private-*", "private-1235"})
        EXPECT_EQ(List(filter), Texts{}) << filter;
    EXPECT_EQ(List("*", "v2"), Texts{});
}

TEST_F(MasterServer, ARegistrationLapsesUnlessItIsRenewed) {
    Ask(Ann, Hosting("renewed"));
    Ask(Ann, Hosting("forgotten"));
    Now = 29;
    Ask(Ann, Hosting("renewed"));
    // Renewing moves a host to the front: `forgotten` was registered second, yet `renewed` now
    // leads.
    EXPECT_EQ(List("*"), (Texts{"renewed", "forgotten"}));
    // Now `forgotten` is 31 old and gone, while the age of `renewed` counts from 29 and is 2.
    Now = 31;
    EXPECT_EQ(List("*"), Texts{"renewed"});
}

TEST_F(MasterServer, OnlyItsOwnerChangesOrRemovesARegistration) {
    Ask(Ann, Hosting("ann"));
    // Bob shares Ann's address and differs in his port alone, so the owner has to be told by both.
    // His attempt gets no answer, and the list below shows that it changed nothing.
    EXPECT_EQ(Ask(Bob, Hosting("ann", "private-1")), Texts{});
    Ask(Bob, HostUnregistrationRequest{"ann"});
    EXPECT_EQ(List("*"), Texts{"ann"});

    Ask(Ann, Hosting("ann", "private-1"));
    EXPECT_EQ(List("private-1"), Texts{"ann"});
    Ask(Ann, HostUnregistrationRequest{"ann"});
    EXPECT_EQ(List("private-1"), Texts{});
}

TEST_F(MasterServer, ALongListComesInPieces) {
    Texts ids;
    // `<=` registers one host more than a list may hold, each from an address of its own. The
    // newest is listed first, so the expected ids grow at the front.
    for (std::uint16_t i = 0; i <= HostRegistry::MaxListedHosts; ++i) {
        ids.insert(ids.begin(), std::to_string(i));
        UdpSocket host(AtLoopback(1000 + i));
        Ask(host, Hosting(ids.front()));
    }
    // Drops `0`, the oldest, which no longer fits into the list.
    ids.pop_back();
    EXPECT_EQ(List("*"), ids);
}

TEST_F(MasterServer, IntroducesBothSidesOnlyForTheRightPassword) {
    Ask(Ann, Hosting("ann", "any", "sesame"));
    EXPECT_EQ(Ask(Bob, Joining("eve", "")),
              Texts{ToDatagram(ConnectToHostResponse{Error::HostNotFound})});
    EXPECT_EQ(Ask(Bob, Joining("ann", "")),
              Texts{ToDatagram(ConnectToHostResponse{Error::IncorrectPassword})});
    // Neither failed attempt may reach the host.
    EXPECT_EQ(ReceiveAll(Ann), Texts{});

    const Texts answers = Ask(Bob, Joining("ann", "sesame"));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], "\4\35{\"ErrorCode\":0,\"RequestId\":0}");
    const std::string ticket = FromDatagram<Introduction>(answers[1]).Ticket;
    EXPECT_EQ(answers[1], ToDatagram(Introduction{"ann", "ann", ticket, "127.0.0.1",
                                                  Ann.LocalEndpoint().Port, "127.0.0.2", 1111}));
    EXPECT_EQ(ReceiveAll(Ann),
              Texts{ToDatagram(Introduction{"bob", "ann", ticket, "127.0.0.1",
                                            Bob.LocalEndpoint().Port, "127.0.0.3", 2222})});
}

TEST_F(MasterServer, NeitherListsNorIntroducesControlCharactersOrAddressesOfNoSinglePeer) {
    // Both ends of the ranges are here: U+0000 to U+001F, and U+0080 to U+009F, written as two
    // UTF-8 bytes. The zero character needs the counted constructor, since a plain literal would
    // end before it.
    const Texts controls = {"\n", "\x1b", std::string(1, '\0'), "\x7f",    "\xc2\x85", "\a",
                            "\t", "\x1f", "\xc2\x80",           "\xc2\x9f"};
    const Texts addresses = {"0.0.0.0", "255.255.255.255", "224.0.0.1", "239.255.255.255"};
    std::vector<HostRegistrationRequest> registrations;
    std::vector<ConnectionRequest> connections;
    for (const std::string& control : controls) {
        // Position 1 puts the control inside the name, between `e` and `ve` of `eve`. An empty
        // text would make `insert` throw.
        const auto spoil = [&](std::string& text) { text.insert(1, control); };
        for (const auto name :
             {&HostRegistrationRequest::HostId, &HostRegistrationRequest::LobbyName,
              &HostRegistrationRequest::GameType, &HostRegistrationRequest::GameVersion}) {
            spoil(registrations.emplace_back(Hosting("eve")).*name);
        }
        for (const auto name : {&ConnectionRequest::ClientId, &ConnectionRequest::Token}) {
            spoil(connections.emplace_back(Joining("ann", "")).*name);
        }
    }
    for (const std::string& address : addresses) {
        registrations.emplace_back(Hosting("eve")).InternalIp = address;
        connections.emplace_back(Joining("ann", "")).ClientInternalIp = address;
    }

    // Runs on through both loops: 10 controls in 4 fields and 4 addresses make 44 registrations,
    // 10 in 2 fields and 4 addresses make 24 connections, so it ends at 68.
    std::size_t damagedCount = 0;
    for (const HostRegistrationRequest& request : registrations) {
        // The search uses the spoiled game type itself, and below the spoiled version, because a
        // host stored with them would match nothing else.
        const std::string filter = request.GameType == PublicGameType ? "*" : request.GameType;
        EXPECT_EQ(Ask(Eve, request), Texts{}) << ToDatagram(request);
        EXPECT_EQ(Server.Refused().Damaged, ++damagedCount);
        EXPECT_EQ(ListFor(Bob, filter, request.GameVersion), Texts{});
        const ConnectionRequest joining{0, request.HostId, "bob", "bob", "", "127.0.0.3", 2222};
        EXPECT_EQ(Ask(Bob, joining), Texts{ToDatagram(ConnectToHostResponse{Error::HostNotFound})});
        // Lists and connections are answered at a limited rate, so the clock moves on for each
        // round.
        Now += 1;
    }
    for (const ConnectionRequest& request : connections) {
        // With a host registered, a request wrongly let through would have somebody to reach. This
        // also drains Ann's socket, so what is read below stems from Eve's request.
        EXPECT_EQ(Ask(Ann, Hosting("ann")).size(), 1u);
        EXPECT_EQ(Ask(Eve, request), Texts{}) << ToDatagram(request);
        EXPECT_EQ(Server.Refused().Damaged, ++damagedCount);
        EXPECT_EQ(ReceiveAll(Ann), Texts{}) << "introduced";
        Now += 1;
    }
}

TEST_F(MasterServer, ListsAndIntroducesTheNamesAndAddressesThatTheGameSends) {
    // A device's name cut to its length, characters next to the control ones, and addresses next
    // to those of no single peer.
    const std::string deviceName(CutToLength("Jörg’s Workstation at Home", MaxLobbyNameLength));
    // `~` and the space border on the ASCII controls, U+00A0 on U+009F. U+0100 and U+2005 contain
    // the bytes 80 and 85, which a check by bytes instead of characters would take for controls.
    const Texts lobbyNames = {"Open game", deviceName, "~ \xc2\xa0\xc4\x80\xe2\x80\x85"};
    const Texts gameTypes = {"any", "private-0427"};
    const Texts addresses = {"192.168.1.23", "223.255.255.255", "240.0.0.1", "255.255.255.254",
                             "0.0.0.1"};
    UdpSocket router(AtLoopback(77));
    for (const std::string& lobbyName : lobbyNames) {
        for (const std::string& gameType : gameTypes) {
            for (const std::string& address : addresses) {
                const HostRegistrationRequest host{1,       "3f2a9c1e-7b4d", address,  1111,
                                                   "kq v0", lobbyName,       gameType, ""};
                const ConnectionRequest client{
                    0, host.HostId, "0b5e-77aa12c9", host.HostId, "", address, 2222};
                const std::string filter = gameType == PublicGameType ? "*" : gameType;
                EXPECT_EQ(Ask(router, host).size(), 1u) << lobbyName << address;
                // All 30 rounds register the same id, so each has to replace the former details
                // and leave a single entry.
                EXPECT_EQ(ListFor(Bob, filter, host.GameVersion), Texts{host.HostId});
                EXPECT_EQ(CountOfType(Ask(Bob, client), RequestType::Introduction), 1u);
                const Texts introductions = ReceiveAll(router);
                ASSERT_EQ(introductions.size(), 1u);
                EXPECT_EQ(FromDatagram<Introduction>(introductions[0]).InternalIp, address);
                Now += 1;
            }
        }
    }
    EXPECT_TRUE(Server.Refused().IsNone());
}

TEST_F(MasterServer, SurvivesDamagedRequestsAndLogsNoneOfThem) {
    TestWorld world;
    world->LogSink = [](LogLevel, std::string_view message) { ADD_FAILURE() << message; };
    const Texts samples = {
        ToDatagram(Hosting("eve", "private-1", "sesame")),
        ToDatagram(HostUnregistrationRequest{"eve"}),
        ToDatagram(HostListRequest{1, "v1", "private-1"}),
        ToDatagram(Joining("eve", "sesame")),
    };
    // The fixed seed gives the same mutations in each run.
    Random random(1);
    std::size_t answerCount = 0;
    for (int i = 1; i <= 100'000; ++i) {
        Eve.Send(Server.LocalEndpoint(), Mutation(samples, random));
        // Requests are served in batches of 50, which makes 2,000 calls and takes `Now` to about
        // 200.
        if (i % 50 != 0) continue;
        Server.Serve(Now += 0.1);
        answerCount += ReceiveAll(Eve).size();
    }
    EXPECT_GT(answerCount, 1000u) << "too few mutations were well formed to test much";

    Ask(Ann, Hosting("ann"));
    EXPECT_EQ(List("*"), Texts{"ann"});
}

TEST(HostRegistry, WhenFullStillRenewsButTakesNobodyNew) {
    HostRegistry registry;
    for (std::size_t i = 0; i < HostRegistry::MaxRegistrations; ++i) {
        ASSERT_TRUE(registry.Register({Hosting(std::to_string(i))}));
    }
    EXPECT_FALSE(registry.Register({Hosting("late")}));
    // The first round of the loop took this id, so it renews an entry and needs no room.
    EXPECT_TRUE(registry.Register({Hosting("0")}));
}

} // namespace
} // namespace ovelin::test
