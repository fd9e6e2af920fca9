/*
 * Records disposals as letters in a string, so that one comparison shows which actions ran, how
 * often and in what order.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/async/composite_disposable.h"
#include "foundation/async/disposable.h"

namespace ovelin::test {
namespace {

using namespace foundation;

class Disposables : public testing::Test {
protected:
    // The action refers to the fixture's notes, so it must not be disposed after the test has
    // ended.
    DisposablePtr Note(char letter) {
        return MakeDisposable([this, letter] { notes += letter; });
    }

    std::string notes;
};

TEST_F(Disposables, AnActionAndAPairRunAtEveryDisposal) {
    const DisposablePtr action = Note('a');
    Disposable<int> pair(std::make_shared<int>(1), Note('b'));
    EXPECT_FALSE(pair.IsDisposed());
    for (int time = 0; time < 2; ++time) {
        action->Dispose();
        pair.Dispose();
        Disposable<>::Empty()->Dispose();
    }

    EXPECT_TRUE(pair.IsDisposed());
    EXPECT_EQ(notes, "abab");
    EXPECT_EQ(Disposable<>::Empty(), Disposable<>::Empty());
}

TEST_F(Disposables, ACompositeEndsItsEntriesOnceAndInOrder) {
    const DisposablePtr removed = Note('x');
    CompositeDisposable lifetime{Note('a'), removed};
    lifetime.Add(Note('b'));
    lifetime.Remove(removed);
    // This entry was not added before, so removing it changes nothing. Removing does not dispose
    // either: neither x nor y is noted.
    lifetime.Remove(Note('y'));
    lifetime.Dispose();
    lifetime.Add(Note('z'));
    lifetime.Dispose();

    EXPECT_EQ(notes, "ab");
    // The entries a, b and z are still counted: disposal does not empty the list, and the late z
    // is kept without being run.
    EXPECT_EQ(lifetime.Count(), 3u);
}

TEST_F(Disposables, AFailingEntryLeavesTheCompositeUndisposed) {
    // The null action is accepted here and fails when disposed, which keeps b from its turn.
    CompositeDisposable lifetime{Note('a'), MakeDisposable(nullptr), Note('b')};

    EXPECT_ANY_THROW(lifetime.Dispose());
    EXPECT_FALSE(lifetime.IsDisposed());
    EXPECT_EQ(notes, "a");
}

} // namespace
} // namespace ovelin::test
