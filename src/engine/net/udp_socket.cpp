/*
 * Opens, uses and closes one UDP socket through ENet, except that receiving calls the system
 * directly. `WaitForDatagram` only blocks and reports nothing, so a caller learns what came from
 * `Receive`.
 */
#include "engine/net/udp_socket.h"

#include <array>
#include <cerrno>

#include "engine/net/enet_support.h"

namespace ovelin::engine {

UdpSocket::UdpSocket(const Endpoint& local)
    : _socket(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM)) {
    ENetAddress address = detail::ToEnet(local);
    if (_socket == ENET_SOCKET_NULL || enet_socket_bind(_socket, &address) != 0) {
        // `errno` is saved before closing the socket can overwrite it. The destructor does not run
        // when a constructor throws, so the socket is closed here.
        const int error = errno;
        enet_socket_destroy(_socket);
        detail::FailToOpen(local, error);
    }
    enet_socket_set_option(_socket, ENET_SOCKOPT_NONBLOCK, 1);
    // Binding to port 0 lets the system choose a port, so the real one is read back.
    enet_socket_get_address(_socket, &address);
    _local = detail::FromEnet(address);
}

UdpSocket::~UdpSocket() {
    enet_socket_destroy(_socket);
}

void UdpSocket::Send(const Endpoint& target, std::string_view bytes) {
    detail::SendDatagram(_socket, target, bytes);
}

std::optional<Datagram> UdpSocket::Receive() {
    std::array<char, ENET_PROTOCOL_MAXIMUM_MTU> bytes;
    // Not through ENet, which cannot tell an empty datagram from none.
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    const ssize_t size = recvfrom(_socket, bytes.data(), bytes.size(), MSG_TRUNC,
                                  reinterpret_cast<sockaddr*>(&sender), &senderSize);
    if (size < 0) return std::nullopt;

    Datagram datagram{{{ntohl(sender.sin_addr.s_addr)}, ntohs(sender.sin_port)}};
    // `MSG_TRUNC` makes `size` the full length: 5000 bytes exceed the 4096-byte buffer, so `Bytes`
    // stays empty while `Sender` is still set.
    if (size <= std::ssize(bytes)) datagram.Bytes.assign(bytes.data(), size);
    return datagram;
}

void UdpSocket::WaitForDatagram(std::chrono::milliseconds limit) {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    enet_socket_wait(_socket, &condition, static_cast<enet_uint32>(limit.count()));
}

} // namespace ovelin::engine
