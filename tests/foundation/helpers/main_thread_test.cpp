/*
 * Checks that a call made on another thread waits for the next frame, and that a second MainThread
 * component is removed with a warning.
 */
#include <thread>

#include <gmock/gmock.h>

#include "foundation/helpers/main_thread.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using foundation::MainThread;

TEST(MainThreadThreads, TheFirstOneRunsOtherThreadsCallsInTheNextFrame) {
    TestWorld world;
    const MainThread& first = world.Make("{}").AddComponent<MainThread>();
    const Handle<MainThread> second = world.Make("{}").AddComponent<MainThread>();

    int received = 0;
    // Joining at once means the call is already queued when received is read, so 0 proves that it
    // was deferred.
    std::jthread([&] { first.Call([&](int value) { received = value; }, 7); }).join();
    EXPECT_EQ(received, 0);
    world.Step();

    EXPECT_EQ(received, 7);
    EXPECT_FALSE(second);
    EXPECT_THAT(world.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Multiple")));
}

} // namespace
} // namespace ovelin::test
