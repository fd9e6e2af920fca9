/*
 * Fills a list with counted objects on a short-lived thread, then uses them after it has ended.
 */
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/memory/counted.h"

namespace ovelin::test {
namespace {

struct Number final : Counted {
    explicit Number(int value) : Value(value) {}
    int Value;
};

TEST(PoolThreads, ObjectsOutliveTheThreadThatMadeThemAndCanBeFreedOnAnother) {
    std::vector<Ref<Number>> numbers;
    for (int round = 0; round < 3; ++round) {
        std::jthread([&] {
            // From the second round on this frees objects of a thread that is gone, and the one
            // the main thread put in place 0.
            numbers.clear();
            for (int i = 0; i < 100; ++i) numbers.push_back(MakeRef<Number>(i));
        }).join();
        numbers[0] = MakeRef<Number>(0);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(numbers[i]->Value, i);
    }
}

} // namespace
} // namespace ovelin::test
