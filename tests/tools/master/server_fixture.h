#pragma once

#include <gmock/gmock.h>

#include "master/server/server.h"
#include "support/network/loopback.h"

namespace ovelin::test {

using Texts = std::vector<std::string>;

inline multiplayer::HostRegistrationRequest Hosting(const std::string& id,
                                                    const std::string& gameType = "any",
                                                    const std::string& password = "") {
    return {7, id, "127.0.0.2", 1111, "v1", "Den", gameType, password};
}

inline multiplayer::ConnectionRequest Joining(const std::string& hostId,
                                              const std::string& password) {
    return {0, hostId, "bob", hostId, password, "127.0.0.3", 2222};
}

/// Any port of another loopback address, below 2^24, which the server tells apart from the others.
inline Endpoint AtLoopback(std::uint32_t host) {
    return {{IpAddress::Loopback().Bits - 1 + host}, 0};
}

/// The ids of the hosts in the pieces of a list, each checked as a client would.
inline Texts HostIdsIn(const Texts& pieces) {
    Texts ids;
    for (const std::string& piece : pieces) {
        EXPECT_LE(piece.size(), master::Server::MaxAnswerSize);
        EXPECT_THAT(piece, testing::Not(testing::HasSubstr("sesame")));
        for (const auto& host :
             multiplayer::FromDatagram<multiplayer::HostListResponse>(piece).Hosts) {
            ids.push_back(host.HostId + (host.IsPasswordProtected ? " locked" : ""));
        }
    }
    return ids;
}

/// A request of each kind that is answered at a rate, and its limit at the defaults.
struct RatedRequest {
    std::string Datagram;
    master::RateLimit Limit;
};

inline std::vector<RatedRequest> RatedRequests(const std::string& hostId) {
    const master::Limits defaults;
    return {{multiplayer::ToDatagram(multiplayer::HostListRequest{1, "v1", "*"}), defaults.Lists},
            {multiplayer::ToDatagram(Joining(hostId, "")), defaults.Connections}};
}

/// How many of the datagrams answer requests of this type.
inline std::size_t CountOfType(const Texts& datagrams, multiplayer::RequestType type) {
    return std::ranges::count_if(datagrams, [type](const std::string& datagram) {
        return multiplayer::TypeOfDatagram(datagram) == type;
    });
}

/// A master server on loopback with the limits of a real one, and peers whose requests it serves
/// at the test's `Now`.
class MasterServer : public testing::Test {
protected:
    /// Gives the datagrams that come back.
    Texts Ask(UdpSocket& socket, const std::string& datagram) {
        socket.Send(Server.LocalEndpoint(), datagram);
        AwaitDelivery();
        Server.Serve(Now);
        return ReceiveAll(socket);
    }

    template <multiplayer::MasterServerRecord Request>
    Texts Ask(UdpSocket& socket, const Request& request) {
        return Ask(socket, multiplayer::ToDatagram(request));
    }

    /// Sends the request `count` times at once, and counts the answers, leaving out introductions.
    std::size_t AnswerCount(UdpSocket& socket, const std::string& request, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) socket.Send(Server.LocalEndpoint(), request);
        AwaitDelivery();
        Server.Serve(Now);
        return CountOfType(ReceiveAll(socket), multiplayer::TypeOfDatagram(request));
    }

    Texts ListFor(UdpSocket& socket, const std::string& filter, const std::string& version = "v1") {
        return HostIdsIn(Ask(socket, multiplayer::HostListRequest{3, version, filter}));
    }

    Texts List(const std::string& filter, const std::string& version = "v1") {
        return ListFor(Bob, filter, version);
    }

    master::Server Server{AnyLoopbackPort};
    /// Two players behind one address.
    UdpSocket Ann{AnyLoopbackPort};
    UdpSocket Bob{AnyLoopbackPort};
    /// A stranger, at an address of her own.
    UdpSocket Eve{AtLoopback(66)};
    double Now = 0;
};

} // namespace ovelin::test
