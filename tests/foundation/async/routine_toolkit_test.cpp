/*
 * Runs coroutines that write letters to a shared tape, so that the text shows how the tools for
 * starting, joining, chaining and locking routines interleave them. A routine is either stepped by
 * hand, where false means that it has ended, or driven by the test world, which counts frames and
 * collects errors. Capitals and small letters tell two writers apart.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "foundation/async/enumerator_lock.h"
#include "foundation/async/executor.h"
#include "foundation/async/global_runner.h"
#include "foundation/async/multiple_enumerators.h"
#include "foundation/async/wait_token_source.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;
using namespace foundation::MultipleEnumerators;
using testing::ElementsAre;

struct Tape final : Shared {
    /// Writes one letter a step, and waits between them. '!' throws.
    Routine Write(std::string letters, float pause = 0) {
        for (const char& letter : letters) {
            // Comparing addresses finds the first letter, which is written without a wait. A text
            // of n letters thus has n - 1 pauses.
            if (&letter != letters.data()) WAIT(Seconds(pause));
            if (letter == '!') throw DataError("broken");
            Text += letter;
        }
    }

    Routine WriteLocked(EnumeratorLock& lock, std::string letters) {
        WAIT(lock.Wait());
        WAIT(Write(letters));
        lock.Release();
    }

    std::string Text;
};

class RoutineToolkit : public testing::Test {
protected:
    TestWorld world;
    std::shared_ptr<Tape> tape = std::make_shared<Tape>();
};

TEST_F(RoutineToolkit, TheRunnerEndsWithItsSceneAndIsMadeAgain) {
    const RoutineHandle first = StartCoroutineGlobal(tape->Write("ab"));
    // The first routine wrote its a when it was started and ends here with its scene, so b is
    // missing. The next start has to work without the old runner.
    world->GetScenes().UnloadAll();
    StartCoroutineGlobal(tape->Write("cd"));
    world.Step(2);

    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(tape->Text, "acd");
}

TEST_F(RoutineToolkit, TheFrameExecutorStartsLateAndSurvivesAFailure) {
    Routine executed = CoroutineExecutor::Instance.Execute(tape->Write("a!b"));
    EXPECT_EQ(tape->Text, "");
    // The failure ends the first routine after its a and is reported to the world, but the chain
    // still goes on to c.
    world.Run(Then(std::move(executed), tape->Write("c")));

    EXPECT_EQ(tape->Text, "ac");
    EXPECT_THAT(world.TakeErrors(), ElementsAre("broken"));
}

TEST_F(RoutineToolkit, TheInstantExecutorIgnoresWaitsAndPassesErrorsOn) {
    const IExecutor& executor = DefaultExecutor::Instance;
    EXPECT_FALSE(executor.Execute(Then(tape->Write("ab", 2), tape->Write("cd"))).Step());

    // The error after g leaves WhenAll at once, so h is not written.
    auto routines = ListOf(tape->Write("ef"), Then(tape->Write("g!"), Routine()), tape->Write("h"));
    EXPECT_THROW(static_cast<void>(executor.WhenAll(routines)), DataError);
    EXPECT_EQ(tape->Text, "abcdefg");
}

TEST_F(RoutineToolkit, WhenAllStartsAtOnceAndEndsHoweverItsRoutinesEnd) {
    EXPECT_FALSE(WhenAll({}).Step());
    EXPECT_FALSE(WhenAllParams(tape->Write("1"), tape->Write("2")).Step());

    Routine all = WhenAllParams(tape->Write("ab", 0.5f), tape->Write("AB!"));
    // Both first letters are there before anything has run the combined routine.
    EXPECT_EQ(tape->Text, "12aA");
    // The error of the second routine does not cut the first one short: its pause of half a second
    // still takes 30 frames.
    EXPECT_EQ(world.Run(std::move(all)), 30);
    EXPECT_EQ(tape->Text, "12aABb");
    EXPECT_EQ(world.TakeErrors().size(), 1u);

    Routine stopped = WhenAllParams(tape->Write("xy", 100));
    // Unloading ends the writer in the middle of its long pause, and the routine that waits for it
    // must end too.
    world->GetScenes().UnloadAll();
    EXPECT_FALSE(stopped.Step());
}

TEST_F(RoutineToolkit, CombineHonoursOnlyTheLastWait) {
    // Both write in the same step and then wait as long as the last one asks: twice 0.1 seconds,
    // or 6 frames. After C the last one has ended, so the pause of one second before d counts,
    // with 60 frames.
    EXPECT_EQ(world.Run(Combine(tape->Write("abcd", 1), tape->Write("ABC", 0.1f))), 6 + 6 + 60);
    EXPECT_EQ(tape->Text, "aAbBcCd");
}

TEST_F(RoutineToolkit, ThenSkipsItsActionWhenAbandoned) {
    const auto note = [this] { tape->Text += '.'; };
    // Starting writes a, and stopping drops both b and the full stop.
    world.Start(Then(tape->Write("ab"), note)).Stop();
    world.Run(Then(tape->Write("cd"), note));
    EXPECT_EQ(tape->Text, "acd.");
}

TEST_F(RoutineToolkit, TheLockAdmitsContendersOneByOneInOrder) {
    const auto lock = std::make_shared<EnumeratorLock>();
    // Releasing a lock that nobody holds must not upset the contenders that follow.
    lock->Release();
    for (const char* letters : {"aaa", "bb", "cc"}) world.Start(tape->WriteLocked(*lock, letters));

    // The lock is passed straight on to the next contender. Were it free between two of them, this
    // would stop before all the letters are written.
    world.StepUntil([&] { return !lock->IsTaken(); });
    EXPECT_EQ(tape->Text, "aaabbcc");
    EXPECT_FALSE(lock->Wait().Step());
}

TEST_F(RoutineToolkit, ATokenHoldsItsWaitersUntilReleased) {
    // A source without a result type lets its waiter through with no release at all.
    EXPECT_FALSE(std::make_shared<WaitTokenSource<>>()->Token().WaitHandle().Step());

    const auto answer = std::make_shared<WaitTokenSource<bool>>();
    Routine waiting = answer->Token().WaitHandle();
    EXPECT_TRUE(waiting.Step());
    EXPECT_EQ(ErrorOf([&] { answer->GetResult(); }), "WaitTokenSource is locked");

    // False is a result like any other: it frees the waiter and is then handed out.
    answer->Release(false);
    EXPECT_FALSE(waiting.Step());
    EXPECT_FALSE(answer->GetResult());
}

} // namespace
} // namespace ovelin::test
