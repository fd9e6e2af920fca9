#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/match_root.h"
#include "rules/game/game_setup.h"
#include "rules/search/best_actions_calculator.h"

namespace ovelin::levels {

/// The actions of all players from the start of a game.
using Line = std::vector<rules::GameAction>;

/// How one game went.
struct Playthrough {
    Line Actions;
    /// The actions of the person alone, as a level records them.
    std::vector<rules::SerializedMove> Record;
    /// The person's turns.
    int Moves = 0;
    bool IsWon = false;
    /// The most positions that one search made.
    std::int64_t ReplyPositions = 0;
    std::int64_t HintPositions = 0;
};

/// Plays a level as it was when the trial was made, with the game's own computer and hints.
///
/// The computer breaks ties by the order in which its cells arrived, which a clone forgets. So its
/// real replies are those in a game that was played in place from `NewGame`.
class Trial {
public:
    /// Nobody should have to wait for more positions than these.
    static constexpr std::int64_t MostReplyPositions = 250'000;
    static constexpr std::int64_t MostHintPositions = 1'000'000;

    explicit Trial(const match::MatchRoot& level);
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;

    Ref<rules::IGame> NewGame() const { return _setup.Game->Clone(); }
    Ref<rules::IGame> Replay(const Line& line) const;
    static void Perform(rules::IGame& game, const rules::GameAction& action);

    bool HasAwakeComputer() const;
    /// Lets the computer move for as long as it is its turn, and adds its actions to `line`.
    void Reply(rules::IGame& game, Line& line);
    bool IsWon(const rules::IGame& game) const;
    /// How well the person stands.
    float Rank(const rules::IGame& game) const;

    /// The person's part of a line.
    std::vector<rules::SerializedMove> Record(const Line& line) const;
    /// Takes the hint at every turn.
    Playthrough PlayByHints();
    /// How many of so many games of random actions are won; always the same number.
    int CountRandomWins(int tries);

private:
    bool IsComputersTurn(const rules::IGame& game) const;
    template <class ChooseActions>
    Playthrough Play(ChooseActions choose);

    rules::LevelVariant _level;
    rules::GameSetup _setup;
    rules::BestActionsCalculator _calculator;
    /// Of the latest search.
    std::int64_t _positions = 0;
};

/// Such as "3+4 4>7 !2": a division, a jump and an ability, with their sockets.
std::string Describe(const std::vector<rules::SerializedMove>& record);

} // namespace ovelin::levels
