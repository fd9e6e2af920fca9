/*
 * Helpers for short lists of socket ids that search from front to back, so the ids need no
 * sorting.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace ovelin::rules {

inline bool ContainsId(std::span<const int> socketIds, int socketId) {
    return std::ranges::find(socketIds, socketId) != socketIds.end();
}

/// Each id once, at its first place.
inline std::vector<int> WithoutRepeats(std::span<const int> socketIds) {
    std::vector<int> distinct;
    for (const int id : socketIds) {
        // For 4, 7, 4 the second 4 is found and skipped, which gives 4, 7.
        if (!ContainsId(distinct, id)) distinct.push_back(id);
    }
    return distinct;
}

} // namespace ovelin::rules
