/*
 * Lets worker threads hand actions to a pump that runs them on the thread that made it, and checks
 * the calls it refuses.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "foundation/async/invoke_pump.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using foundation::InvokePump;
using testing::StartsWith;

TEST(InvokePumpThreads, RunsActionsInOrderOnItsOwnerBeforeInvokeReturns) {
    InvokePump pump;
    std::string notes;
    std::atomic<bool> isDone = false;
    // Declared last, the worker is joined before the variables it refers to are destroyed.
    const std::jthread worker([&] {
        for (int i = 0; i < 50; ++i) {
            pump.BeginInvoke([&] { notes = pump.InvokeRequired() ? "?" : "a"; });
            pump.Invoke([&] { notes += 'b'; });
            // Reading without a lock works because Invoke returns after the owner has run both
            // actions.
            EXPECT_EQ(notes, "ab");
        }
        isDone = true;
    });
    while (!isDone) pump.Update();
}

TEST(InvokePumpThreads, RefusesWhatWouldHang) {
    InvokePump pump;
    EXPECT_THAT(ErrorOf([&] { pump.Invoke([] {}); }), StartsWith("Never call WaitOne"));
    EXPECT_THROW(pump.BeginInvoke(nullptr), std::invalid_argument);
    std::jthread([&] {
        EXPECT_THAT(ErrorOf([&] { pump.Update(); }), StartsWith("InvokePump.Update can only"));
        EXPECT_FALSE(pump.WaitOne(std::chrono::milliseconds(0)));
    }).join();

    // Nobody calls Update for this action, so Close has to release the waiter, or the join at the
    // end would hang.
    const std::jthread waiter(
        [&] { EXPECT_EQ(ErrorOf([&] { pump.Invoke([] {}); }), "InvokePump has been closed."); });
    pump.Close();
}

} // namespace
} // namespace ovelin::test
