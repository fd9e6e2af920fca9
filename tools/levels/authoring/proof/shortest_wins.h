#pragma once

#include <vector>

#include "levels/authoring/proof/trial.h"

namespace ovelin::levels {

struct ShortestWins {
    /// The person's turns in each of them.
    int Moves = 0;
    /// Empty when none was found. Those that lean least on the hint's own search come first.
    std::vector<Line> Lines;
    /// No position was left out, so there is no shorter win.
    bool IsProven = true;
};

/// Tries every turn of the person, move by move, against the computer's real replies. Of more than
/// `width` positions after a move, only the most promising are followed.
ShortestWins FindShortestWins(Trial& trial, int mostMoves, int width);

} // namespace ovelin::levels
