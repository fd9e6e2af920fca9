#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/disposable.h"

namespace ovelin::engine {

/// A notification with any number of handlers, which are called in the order they were added.
/// A handler may subscribe, unsubscribe or destroy the event while it is being raised.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler until the result is disposed. Merely dropping the result does not remove it.
    [[nodiscard]] DisposablePtr Subscribe(Handler handler) {
        DropEnded();
        return _subscriptions.emplace_back(std::make_shared<Subscription>(std::move(handler)));
    }

    /// Adds a handler for good. What it captures must last as long as the event is raised.
    void AddListener(Handler handler) { static_cast<void>(Subscribe(std::move(handler))); }

    void Raise(Args... args) {
        if (_subscriptions.empty()) return;
        DropEnded();
        for (const auto& subscription : std::vector(_subscriptions)) {
            if (const auto handler = subscription->Callback) (*handler)(args...);
        }
    }

private:
    struct Subscription final : IDisposable {
        explicit Subscription(Handler handler)
            : Callback(std::make_shared<const Handler>(std::move(handler))) {}
        void Dispose() override { Callback.reset(); }

        // Shared, so that a handler which unsubscribes itself is not freed while it runs.
        std::shared_ptr<const Handler> Callback;
    };

    void DropEnded() {
        std::erase_if(_subscriptions, [](const auto& entry) { return !entry->Callback; });
    }

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

} // namespace ovelin::engine
