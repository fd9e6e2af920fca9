#include <gmock/gmock.h>

#include "support/network/mutation.h"
#include "support/test_world.h"
#include "tools/master/server_fixture.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;
using master::HostRegistry;
using Error = ConnectToHostResponse::Error;

TEST_F(MasterServer, ListsByVersionAndGameTypeAndNeverShowsAPassword) {
    EXPECT_EQ(Ask(Ann, Hosting("open")), Texts{"\1\17{\"RequestId\":7}"});
    Ask(Ann, Hosting("guarded", "any", "sesame"));
    Ask(Ann, Hosting("friend", "private-1234"));

    EXPECT_EQ(List("*"), (Texts{"guarded locked", "open"}));
    EXPECT_EQ(List("private-1234"), Texts{"friend"});
    for (const char* filter : {"", "private-", "private-*", "private-1235"})
        EXPECT_EQ(List(filter), Texts{}) << filter;
    EXPECT_EQ(List("*", "v2"), Texts{});
}

TEST_F(MasterServer, ARegistrationLapsesUnlessItIsRenewed) {
    Ask(Ann, Hosting("renewed"));
    Ask(Ann, Hosting("forgotten"));
    Now = 29;
    Ask(Ann, Hosting("renewed"));
    EXPECT_EQ(List("*"), (Texts{"renewed", "forgotten"}));
    Now = 31;
    EXPECT_EQ(List("*"), Texts{"renewed"});
}

TEST_F(MasterServer, OnlyItsOwnerChangesOrRemovesARegistration) {
    Ask(Ann, Hosting("ann"));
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
    for (std::uint16_t i = 0; i <= HostRegistry::MaxListedHosts; ++i) {
        ids.insert(ids.begin(), std::to_string(i));
        UdpSocket host(AtLoopback(1000 + i));
        Ask(host, Hosting(ids.front()));
    }
    ids.pop_back();
    EXPECT_EQ(List("*"), ids);
}

TEST_F(MasterServer, IntroducesBothSidesOnlyForTheRightPassword) {
    Ask(Ann, Hosting("ann", "any", "sesame"));
    EXPECT_EQ(Ask(Bob, Joining("eve", "")),
              Texts{ToDatagram(ConnectToHostResponse{Error::HostNotFound})});
    EXPECT_EQ(Ask(Bob, Joining("ann", "")),
              Texts{ToDatagram(ConnectToHostResponse{Error::IncorrectPassword})});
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

TEST_F(MasterServer, SurvivesDamagedRequestsAndLogsNoneOfThem) {
    TestWorld world;
    world->LogSink = [](LogLevel, std::string_view message) { ADD_FAILURE() << message; };
    const Texts samples = {
        ToDatagram(Hosting("eve", "private-1", "sesame")),
        ToDatagram(HostUnregistrationRequest{"eve"}),
        ToDatagram(HostListRequest{1, "v1", "private-1"}),
        ToDatagram(Joining("eve", "sesame")),
    };
    Random random(1);
    std::size_t answerCount = 0;
    for (int i = 1; i <= 100'000; ++i) {
        Eve.Send(Server.LocalEndpoint(), Mutation(samples, random));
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
    EXPECT_TRUE(registry.Register({Hosting("0")}));
}

} // namespace
} // namespace ovelin::test
