#pragma once

#include <array>
#include <functional>

#include "engine/core/error.h"
#include "engine/net/incoming_message.h"

namespace ovelin::multiplayer {

/// At most one handler for each kind of incoming message.
class HandlersCollection {
public:
    using Handler = std::function<void(const IncomingMessage&)>;

    void SetHandler(IncomingMessageType type, Handler handler) {
        _handlers[IndexOf(type)] = std::move(handler);
    }

    /// Empty for a kind that has none.
    const Handler& GetHandler(IncomingMessageType incomingMessageType) const {
        return _handlers[IndexOf(incomingMessageType)];
    }

private:
    static std::size_t IndexOf(IncomingMessageType type) {
        const auto index = static_cast<std::size_t>(type);
        if (index >= IncomingMessageTypeCount) throw ArgumentOutOfRangeError("incomingMessageType");
        return index;
    }

    std::array<Handler, IncomingMessageTypeCount> _handlers;
};

} // namespace ovelin::multiplayer
