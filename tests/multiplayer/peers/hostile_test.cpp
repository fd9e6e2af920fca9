#include "multiplayer/peers/lobby_fixture.h"

namespace ovelin::test {
namespace {

/// The longest that a friend may take to join, whatever strangers do meanwhile.
constexpr float MostJoiningSeconds = 5;

/// The `n`th of the loopback addresses that strangers use, none of them the players'.
IpAddress StrangeAddress(std::uint32_t n) {
    return {IpAddress::Loopback().Bits + 100 + n};
}

using Hostile = LobbyFixture;

TEST_F(Hostile, CannotKeepAFriendFromTheHostsPlaces) {
    const struct {
        std::uint32_t AddressCount;
        std::size_t PortsEach, PlacesEach;
    } cases[] = {
        // Each asks for every place the host has, and more.
        {1, 8, 2 * UdpPeer::MaxPlaces / 8},
        {20, 2, 1},
    };
    for (int i = 0; const auto& [addressCount, portsEach, placesEach] : cases) {
        const std::string host = fmt::format("ann{}", i++);
        const Endpoint target = AddHost(host).Host->GetInternalEndpoint();
        for (std::uint32_t n = 0; n < addressCount; ++n) {
            Strangers.emplace_back(StrangeAddress(n), target, portsEach, placesEach);
        }
        StepSeconds(2 * UdpPeer::GreetingSeconds);

        const float start = LocalTime::Now();
        EXPECT_TRUE(Join(Add("bob" + host), host)) << addressCount;
        EXPECT_LT(LocalTime::Now() - start, MostJoiningSeconds) << addressCount;
        std::size_t endedCount = 0;
        for (const Stranger& stranger : Strangers) {
            EXPECT_LE(stranger.MostHeld(), UdpPeer::MaxStrangerPlacesPerAddress);
            EXPECT_LT(stranger.LongestHeld(), UdpPeer::GreetingSeconds + 0.5);
            endedCount += stranger.EndedCount();
        }
        EXPECT_GE(endedCount, UdpPeer::MaxStrangerPlacesPerAddress) << "they were given too little";
        Strangers.clear();
    }
}

} // namespace
} // namespace ovelin::test
