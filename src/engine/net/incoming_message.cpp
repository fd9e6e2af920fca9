/*
 * Gives message types their names and sums a message up in one line by its type, size and sender.
 */
#include "engine/net/incoming_message.h"

#include <array>

#include <fmt/core.h>

namespace ovelin::engine {

std::string_view NameOf(IncomingMessageType type) {
    static constexpr std::array<std::string_view, IncomingMessageTypeCount> Names = {
        "Error",
        "StatusChanged",
        "UnconnectedData",
        "ConnectionApproval",
        "Data",
        "Receipt",
        "DiscoveryRequest",
        "DiscoveryResponse",
        "VerboseDebugMessage",
        "DebugMessage",
        "WarningMessage",
        "ErrorMessage",
        "NatIntroductionSuccess",
        "ConnectionLatencyUpdated"};
    // The type is the index, so the names must keep the order of the enumeration: `Data` is 4 and
    // gives the fifth name. A value outside the table throws `std::out_of_range`.
    return Names.at(static_cast<std::size_t>(type));
}

std::string IncomingMessage::ToString() const {
    return fmt::format("{} of {} bytes from {}", NameOf(Type), Bytes.size(), Sender.ToString());
}

} // namespace ovelin::engine
