/*
 * Keeps the rounds on which hints were taken, oldest first, beside the charge of the next one.
 * Using a hint empties the charge and counts it.
 */
#include "match/hints/hint_state.h"

#include <algorithm>

#include "match/level_counters.h"

namespace ovelin::match {

bool HintState::WasHintOnRound(int round) const {
    return std::ranges::find(_hintRounds, round) != _hintRounds.end();
}

void HintState::OnHintUsed(int round) {
    HintProgress = 0;
    _hintRounds.push_back(round);
    _counters->CountHint();
}

void HintState::ForgetLastHint() {
    if (!_hintRounds.empty()) _hintRounds.pop_back();
}

void HintState::Clear() {
    _hintRounds.clear();
    HintProgress = 0;
}

void HintState::IncrementHintInternal(float amount) {
    // Nothing caps the charge here: 0.98 and a consolation of 0.05 make 1.03.
    HintProgressIncremented.Raise(amount);
    HintProgress += amount;
}

} // namespace ovelin::match
