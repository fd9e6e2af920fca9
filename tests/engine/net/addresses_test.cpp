/*
 * Checks how addresses are read from text, what a taken port reports and how names are looked up.
 * It uses real sockets, but only on the loopback address.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/net/name_lookup.h"
#include "engine/net/network_error.h"
#include "engine/net/udp_peer.h"
#include "engine/net/udp_socket.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

TEST(IpAddress, IsTheWholeText) {
    EXPECT_EQ(IpAddress::Parse("127.0.0.1"), IpAddress::Loopback());
    // A reader that stops at the zero character would see a valid address here and miss the rest.
    EXPECT_FALSE(IpAddress::Parse(std::string("127.0.0.1") + '\0' + "and any amount more"));
}

TEST(ServerAddress, ReadsAHostWithOrWithoutAPort) {
    EXPECT_EQ(ServerAddress::Parse("example.org", 7).Port, 7);
    const auto [host, port] = ServerAddress::Parse("example.org:65535", 7);
    EXPECT_EQ(host, "example.org");
    EXPECT_EQ(port, 65535);

    // A port runs from 1 to 65535, so 0 and 65536 fail just outside it. A colon must have a host
    // before it and nothing but a port after it.
    for (const char* text : {"", ":80", "a:", "a:0", "a:65536", "a:-1", "a:80x", "a:1:2"}) {
        EXPECT_THROW(ServerAddress::Parse(text, 7), DataError) << text;
    }
}

TEST(UdpPort, ThatIsTakenIsAnErrorThatNamesIt) {
    // Port 0 lets the system choose a free one, which LocalEndpoint then tells.
    const UdpSocket first({IpAddress::Loopback(), 0});
    const Endpoint taken = first.LocalEndpoint();
    const std::string expected =
        "Cannot open UDP port " + taken.ToString() + ": Address already in use";

    EXPECT_EQ(ErrorOf([&] { const UdpSocket second(taken); }), expected);
    EXPECT_EQ(ErrorOf([&] { const UdpPeer second(UdpPeer::Role::Server, taken, 0); }), expected);
}

TEST(NameLookupThreads, FindsAnAddressOrSaysThatItCannot) {
    EXPECT_EQ(NameLookup("192.0.2.7").Address().ToString(), "192.0.2.7");

    // Neither name needs a name server.
    const NameLookup known("localhost");
    const NameLookup malformed("no..name");
    // The list holds copies, so waiting on a copy must also do for the original that is asked
    // below.
    for (const NameLookup& lookup : {known, malformed}) {
        for (Routine wait = lookup.WaitHandle(); wait.Step();) std::this_thread::yield();
    }

    EXPECT_TRUE(known.Address().IsLoopback());
    EXPECT_THROW(malformed.Address(), NetworkError);
}

} // namespace
} // namespace ovelin::test
