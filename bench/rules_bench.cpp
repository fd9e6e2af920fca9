/*
 * Times two walks over the same reference battle: a count of its positions and a decision tree's
 * choice of actions. Each battle is set up before the timed loop, and each benchmark reports its
 * positions beside the time.
 */
#include <benchmark/benchmark.h>

#include "support/boards/reference_battle.h"

namespace ovelin::test {
namespace {

void Perft(benchmark::State& state) {
    const rules::GameSetup battle = ReferenceBattle();
    std::int64_t positions = 0;
    while (state.KeepRunning()) {
        positions = CountPositions(*battle.Game, static_cast<int>(state.range(0)));
    }
    state.counters["positions"] = static_cast<double>(positions);
}

void Search(benchmark::State& state) {
    const rules::GameSetup battle = ReferenceBattle();
    // Made outside the loop, so that building the tree is not timed and its count can be read
    // afterwards.
    const auto tree = battle.DecisionTrees(static_cast<int>(state.range(0)));
    while (state.KeepRunning()) benchmark::DoNotOptimize(tree->GetActions(*battle.Game));
    state.counters["positions"] = static_cast<double>(tree->PositionCount());
}

BENCHMARK(Perft)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(Search)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ovelin::test
