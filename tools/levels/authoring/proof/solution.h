#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/authoring/proof/trial.h"

namespace ovelin::levels {

struct SolverSettings {
    int LeastMoves = 1;
    int MostMoves = 9;
    /// How many moves the limit allows beyond the shortest win.
    int Spare = 0;
    /// See `FindShortestWins`. Against a computer, whose replies take time, a fifth of it is used.
    int Width = 30'000;
};

struct Solution {
    /// Empty when the level is solved.
    std::string Problem;
    /// Of the shortest win that was found, even one that will not do; 0 without any.
    int Moves = 0;
    Playthrough Hints;
    /// The different ways in which the shortest wins end; 0 in a level without a limit.
    int Endings = 0;
    bool IsProvenShortest = false;
};

/// Sets the level's limit from its shortest win, and its record and hint depth so that the hints
/// win in as few moves. A score level has no limit and no record: only the depth is chosen.
Solution Solve(match::MatchRoot& level, const SolverSettings& settings);

/// Names each bomb, jelly, frozen socket, teleport group and ability of a solved level without
/// which the same moves would still be its shortest win, or which the person need not use.
std::vector<std::string> FindIdleParts(match::MatchRoot& level, const Solution& solution,
                                       const SolverSettings& settings);

} // namespace ovelin::levels
