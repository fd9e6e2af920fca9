/*
 * Raises an event whose handlers unsubscribe, subscribe and destroy it in the middle of a call.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/event.h"

namespace ovelin::test {
namespace {

TEST(Event, HandlersMayChangeOrDestroyTheEventWhileItIsRaised) {
    auto event = std::make_unique<Event<char>>();
    std::string calls;
    DisposablePtr first;
    DisposablePtr second;
    first = event->Subscribe([&, note = std::string("first ")](char) {
        first->Dispose();
        second->Dispose();
        event->AddListener([&](char) { event.reset(); });
        event->AddListener([&](char) { calls += "late"; });
        calls += note;
    });
    second = event->Subscribe([&](char) { calls += "second "; });
    event->AddListener([&](char letter) { calls += {letter, ' '}; });

    event->Raise('x');
    // Handlers added during 'x' first run now. The one that destroys the event comes before
    // "late", which must still be called.
    event->Raise('y');

    EXPECT_EQ(calls, "first x y late");
}

} // namespace
} // namespace ovelin::test
