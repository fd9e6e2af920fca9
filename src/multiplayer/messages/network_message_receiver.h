#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/memory/shared.h"
#include "multiplayer/messages/network_message.h"
#include "multiplayer/peers/interfaces.h"

namespace ovelin::multiplayer {

/// Reads the messages that arrive, and hands each to the one handler of its type.
class NetworkMessageReceiver final : public Shared, public INetworkMessageReciever {
public:
    using Handler =
        std::function<void(const std::string& senderId, const foundation::TypedObject& data)>;

    /// How many messages of one type are held at most.
    static constexpr std::size_t MaxHeld = 64;

    /// Throws `DataError` for a damaged text, `std::out_of_range` for a type that nobody expects,
    /// and `InvalidCastError` for a payload of the wrong class.
    void OnMessageRecieved(const std::string& senderId, const std::string& message) override;

    /// The handler lasts until the result is disposed, and gets the held messages within this call.
    /// Throws `std::invalid_argument` when the type has one already.
    [[nodiscard]] DisposablePtr RegisterMessageHandler(NetworkMessageType type, Handler handler);

    [[nodiscard]] DisposablePtr RegisterMessageHandler(
        NetworkMessageType type, std::function<void(const std::string& senderId)> handler);

    /// The payload is null when the message has none.
    template <class T>
    [[nodiscard]] DisposablePtr RegisterMessageHandler(
        NetworkMessageType type,
        std::function<void(const std::string& senderId, const std::shared_ptr<T>& data)> handler) {
        return RegisterMessageHandler(
            type, Handler([handler = std::move(handler)](const std::string& senderId,
                                                         const foundation::TypedObject& data) {
                handler(senderId, data.To<T>());
            }));
    }

    /// Until the result is disposed, messages of this type that find no handler wait for the next.
    /// A quicker peer may speak before this one has its match or its menu.
    [[nodiscard]] DisposablePtr Hold(NetworkMessageType type);

private:
    struct HeldMessage {
        std::string SenderId;
        foundation::TypedObject Data;
    };

    void DeliverHeld(NetworkMessageType type, const Handler& handler);

    std::map<NetworkMessageType, Handler> _handlers;
    std::map<NetworkMessageType, std::vector<HeldMessage>> _held;
};

} // namespace ovelin::multiplayer
