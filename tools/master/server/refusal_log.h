#pragma once

#include "master/server/refusals.h"

namespace ovelin::master {

/// Tells the log what the server has refused, in one line a minute at most, so that a flood cannot
/// fill the log.
class RefusalLog {
public:
    static constexpr double PeriodSeconds = 60;

    /// Logs what `total` has gained since the last line, once a period has passed since then.
    /// Times are in seconds from the server's start, and never go back.
    void Update(const Refusals& total, double now);

private:
    Refusals _logged;
    double _lineTime = 0;
};

} // namespace ovelin::master
