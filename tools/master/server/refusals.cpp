/*
 * Formats the counts for the log and subtracts an earlier snapshot from a later one.
 */
#include "master/server/refusals.h"

#include <fmt/core.h>

namespace ovelin::master {

std::string Refusals::ToString() const {
    return fmt::format(
        "refused lists {}, connections {}, registrations {}; dropped answers {}, "
        "damaged requests {}",
        Lists, Connections, Registrations, Answers, Damaged);
}

// No count in `earlier` may exceed its counterpart here: they are unsigned, so 3 - 5 would wrap
// round to a huge number.
Refusals Refusals::operator-(const Refusals& earlier) const {
    return {
        .Lists = Lists - earlier.Lists,
        .Connections = Connections - earlier.Connections,
        .Registrations = Registrations - earlier.Registrations,
        .Answers = Answers - earlier.Answers,
        .Damaged = Damaged - earlier.Damaged,
    };
}

} // namespace ovelin::master
