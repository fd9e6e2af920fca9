/*
 * Turns the messages between a host and a client into bytes and back. Reading must take the parts
 * in the order in which writing put them.
 */
#include "multiplayer/peers/peer_message.h"

#include "engine/core/error.h"
#include "engine/net/message_bytes.h"

namespace ovelin::multiplayer {

PeerMessage PeerMessage::Read(std::string_view bytes) {
    MessageReader reader(bytes);
    PeerMessage message{Kind{reader.Byte()}};
    // The kinds have no gaps between them, so two comparisons are enough: 0 and 4 throw, 1 to 3
    // pass.
    if (message.Type < Kind::PlayerJoined || message.Type > Kind::Data) {
        throw DataError("The message is of an unknown kind");
    }
    message.PeerId = reader.Text();
    if (message.Type == Kind::Data) message.Payload = reader.Text();
    return message;
}

std::string PeerMessage::ToBytes() const {
    MessageWriter writer;
    writer.Byte(static_cast<std::uint8_t>(Type)).Text(PeerId);
    // A payload is written just for `Data`, and `Read` asks for one under the same condition.
    if (Type == Kind::Data) writer.Text(Payload);
    return writer.Bytes();
}

Greeting Greeting::Read(std::string_view bytes) {
    MessageReader reader(bytes);
    Greeting greeting;
    greeting.ClientId = reader.Text();
    greeting.Ticket = reader.Text();
    return greeting;
}

std::string Greeting::ToBytes() const {
    return MessageWriter().Text(ClientId).Text(Ticket).Bytes();
}

} // namespace ovelin::multiplayer
