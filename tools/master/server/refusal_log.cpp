/*
 * Turns running totals into occasional log lines by subtracting the totals of the last line.
 */
#include "master/server/refusal_log.h"

#include "engine/core/log.h"

namespace ovelin::master {

void RefusalLog::Update(const Refusals& total, double now) {
    if (now - _lineTime < PeriodSeconds) return;
    const Refusals recent = total - _logged;
    // `_lineTime` stays put here, so a refusal after 600 quiet seconds is logged at once, as of
    // the last 600 s.
    if (recent.IsNone()) return;
    LogInfo("In the last {:.0f} s, {}", now - _lineTime, recent.ToString());
    _logged = total;
    _lineTime = now;
}

} // namespace ovelin::master
