#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"

namespace ovelin::match {

class LevelCounters;

/// How far the next hint has charged, and when hints were taken. It outlasts a level's restarts.
/// In a level that limits actions, a "round" here is the number of an action.
class HintState {
public:
    /// What an undo or a replay adds to the charge.
    static constexpr float Consolation = 0.05f;

    explicit HintState(std::shared_ptr<const LevelCounters> counters)
        : _counters(std::move(counters)) {}

    /// A hint is ready at 1. The lamp writes it while it is shown.
    float HintProgress = 0;
    /// Raised with the amount, before that is added.
    Event<float> HintProgressIncremented;

    /// 0 before the first hint.
    int LastRoundWihtHint() const { return _hintRounds.empty() ? 0 : _hintRounds.back(); }
    bool WasHintOnRound(int round) const;

    void OnHintUsed(int round);
    /// For a hint whose moves did not become the start of the level. It stays in the statistics.
    void ForgetLastHint();
    void Clear();

    void IncrementHintOnUndo() { IncrementHintInternal(Consolation); }
    void IncrementHintOnReplay() { IncrementHintInternal(Consolation); }
    void IncrementHintInternal(float amount);

private:
    std::shared_ptr<const LevelCounters> _counters;
    std::vector<int> _hintRounds;
};

} // namespace ovelin::match
