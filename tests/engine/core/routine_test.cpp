/*
 * Starts routines in a test world, steps its frames and reads the diary in which they note their
 * text and the frame number. The tests cover when each kind of wait is over, where an error
 * travels, what stopping does and how long a routine keeps its objects alive. Much rests on exact
 * frames: the test world runs 60 to the second.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/routines/routine.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what its routines do.
struct Diary final : Shared {
    Routine NoteAfter(Yield wait, std::string note) {
        WAIT(std::move(wait));
        Notes.push_back(fmt::format("{}@{}", note, World::Current().GetClock().Frame));
    }

    Routine Fail() const {
        WAIT(NextFrame());
        throw DataError("broken");
    }

    Routine Recover(Yield wait) {
        try {
            WAIT(std::move(wait));
        } catch (const DataError& error) {
            Notes.emplace_back(error.what());
        }
        // Stands after the handler because the language allows no co_await inside a catch block.
        WAIT(NoteAfter(NextFrame(), "recovered"));
    }

    Routine StopSelf() {
        WAIT(NextFrame());
        // Stopping does not cut the body short: the next line still runs, and the wait after it is
        // where the routine ends.
        Own.Stop();
        Notes.emplace_back("ran on");
        WAIT(NoteAfter(Routine(), "too far"));
    }

    std::vector<std::string> Notes;
    RoutineHandle Own;
};

class Routines : public testing::Test {
protected:
    TestWorld world;
    std::shared_ptr<Diary> diary = std::make_shared<Diary>();
};

TEST_F(Routines, ResumeWhenTheirWaitIsOver) {
    // Started before the routine that it waits for, and still resumed in the same frame.
    const RoutineHandle timer = RoutineHandle::Create();
    world.Start(diary->NoteAfter(timer, "handle"));
    // Ties this routine to the handle that the first one already waits on. 0.1 s is 6 frames, so
    // both notes carry 6, the waiter's second.
    world->GetScheduler().Start(diary->NoteAfter(Seconds(0.1f), "seconds"), timer);
    world.Start(diary->NoteAfter(EndOfFrame(), "end"));
    world.Start(diary->NoteAfter(diary->NoteAfter(NextFrame(), "inner"), "outer"));
    world.Start(diary->NoteAfter(world->Defer([] {}), "operation"));
    // An empty handle counts as ended, so this routine does not wait at all and is noted first, in
    // frame 0.
    world.Start(diary->NoteAfter(RoutineHandle(), "ended"));
    world.Step(10);

    EXPECT_THAT(diary->Notes, ElementsAre("ended@0", "inner@1", "outer@1", "operation@1", "end@1",
                                          "seconds@6", "handle@6"));
    EXPECT_EQ(world->GetScheduler().RunningCount(), 0u);
}

TEST_F(Routines, ErrorEndsTheOuterRoutineButNotWhoeverWaitsOnItsHandle) {
    // The error passes from the inner routine through the outer one, which never writes its note.
    // It is reported once, and whoever waits on the handle just goes on.
    const RoutineHandle failing = world.Start(diary->NoteAfter(diary->Fail(), "outer"));
    world.Run(diary->NoteAfter(failing, "waiter"));

    EXPECT_THAT(diary->Notes, ElementsAre("waiter@1"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Routines, CanCatchWhatANestedRoutineOrAnOperationThrows) {
    world.Run(diary->Recover(diary->Fail()));
    world.Run(diary->Recover(world->Defer([] { throw DataError("missing"); })));

    // Each throw costs one frame and the wait after it another: 1 and 2 for the first routine, 3
    // and 4 for the second.
    EXPECT_THAT(diary->Notes, ElementsAre("broken", "recovered@2", "missing", "recovered@4"));
}

TEST_F(Routines, OneThatStopsItselfRunsToItsNextWait) {
    diary->Own = world.Start(diary->StopSelf());
    world.Step(3);

    EXPECT_THAT(diary->Notes, ElementsAre("ran on"));
    // The stopped routine must have let go of the diary, leaving the fixture as its only owner.
    EXPECT_EQ(diary.use_count(), 1);
}

struct Token final : Counted {
    explicit Token(std::shared_ptr<int> witness) : Witness(std::move(witness)) {}
    Routine Visit(Diary& diary) const {
        WAIT(diary.NoteAfter(Seconds(1), std::to_string(*Witness)));
    }

    std::shared_ptr<int> Witness;
};

TEST_F(Routines, PinTheirObjectAndTheirReferenceParametersUntilTheyEnd) {
    auto witness = std::make_shared<int>(7);
    const std::weak_ptr<int> token = witness;
    const std::weak_ptr<Diary> weakDiary = diary;

    // The token's only reference is a temporary that ends with this line, and the diary's owner
    // goes on the next. From there on the routine, not yet started, is what keeps both.
    Routine visit = MakeRef<Token>(std::move(witness))->Visit(*diary);
    diary.reset();
    EXPECT_FALSE(token.expired() || weakDiary.expired());

    world.Run(std::move(visit));
    EXPECT_TRUE(token.expired() && weakDiary.expired());
}

TEST_F(Routines, CannotBeMadeFromAnObjectThatNobodyOwns) {
    const Diary unshared;
    const Token uncounted(nullptr);

    // Both errors come from making the routine, before anything runs it. The objects live on the
    // stack, so there is no owner to share.
    EXPECT_THROW(static_cast<void>(unshared.Fail()), std::bad_weak_ptr);
    EXPECT_THROW(static_cast<void>(uncounted.Visit(*diary)), InvalidOperationError);
}

} // namespace
} // namespace ovelin::test
