/*
 * Unpacks each arriving message and routes it by type. A registered handler gets it at once;
 * failing that, it waits in `_held` if somebody has called Hold for the type, and otherwise it is
 * refused with an exception. Registering a handler first empties that queue into it. Handlers and
 * holds both end through the disposables returned here.
 */
#include "multiplayer/messages/network_message_receiver.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "foundation/async/composite_disposable.h"
#include "foundation/serialization/typed_json.h"

namespace ovelin::multiplayer {

namespace {

// The actions passed in erase by type alone, so a second run could remove a handler or a hold that
// was set up later for the same type.
DisposablePtr DisposeOnce(std::function<void()> action) {
    auto once = std::make_shared<foundation::CompositeDisposable>();
    once->Add(std::move(action));
    return once;
}

} // namespace

void NetworkMessageReceiver::OnMessageRecieved(const std::string& senderId,
                                               const std::string& message) {
    const auto envelope = foundation::DeserializeFromJson<NetworkMessage>(message);
    if (!envelope) throw DataError("The message is empty");

    if (const auto found = _handlers.find(envelope->Type); found != _handlers.end()) {
        // A copy: the handler may remove itself.
        const Handler handler = found->second;
        return handler(senderId, envelope->Data);
    }
    const auto held = _held.find(envelope->Type);
    // A type that is not held and a full queue end alike: 64 messages wait, and the 65th throws.
    if (held == _held.end() || held->second.size() == MaxHeld) {
        throw std::out_of_range(
            fmt::format("Nobody handles messages of type {}", static_cast<int>(envelope->Type)));
    }
    held->second.push_back({senderId, envelope->Data});
}

DisposablePtr NetworkMessageReceiver::RegisterMessageHandler(NetworkMessageType type,
                                                             Handler handler) {
    if (!_handlers.emplace(type, handler).second) {
        throw std::invalid_argument(
            fmt::format("Messages of type {} have a handler already", static_cast<int>(type)));
    }
    // Comes after the handler is stored, so a refused second handler receives none of the waiting
    // messages.
    DeliverHeld(type, handler);
    return DisposeOnce([self = Share(*this), type] { self->_handlers.erase(type); });
}

DisposablePtr NetworkMessageReceiver::RegisterMessageHandler(
    NetworkMessageType type, std::function<void(const std::string&)> handler) {
    // Drops the payload and goes through the main overload, so the limit of one handler and the
    // delivery of held messages apply here too.
    return RegisterMessageHandler(
        type, Handler([handler = std::move(handler)](const std::string& senderId,
                                                     const foundation::TypedObject&) {
            handler(senderId);
        }));
}

DisposablePtr NetworkMessageReceiver::Hold(NetworkMessageType type) {
    // Holding a type again keeps the messages already waiting. Disposing the result drops those
    // that are still undelivered.
    _held.try_emplace(type);
    return DisposeOnce([self = Share(*this), type] { self->_held.erase(type); });
}

void NetworkMessageReceiver::DeliverHeld(NetworkMessageType type, const Handler& handler) {
    const auto held = _held.find(type);
    if (held == _held.end()) return;
    // The queue is emptied before the first call, but its entry stays, so the type remains held
    // once this handler is gone.
    for (const HeldMessage& message : std::exchange(held->second, {})) {
        try {
            handler(message.SenderId, message.Data);
        } catch (const std::exception& error) {
            // One failing message must not stop those behind it, nor keep the caller from getting
            // the disposable for its handler.
            LogError("Error handling message: {}", error.what());
        }
    }
}

} // namespace ovelin::multiplayer
