/*
 * Plays a level without a view, so that callers can replay lines, let the computer answer and
 * count wins. Games start as clones of the one that the constructor sets up. Play is the loop
 * behind PlayByHints and CountRandomWins: it asks a callback for the person's actions, performs
 * them and hands the game to Reply. Search sizes travel through _positions, which the calculator's
 * trees overwrite and which Reply and Play read after searching.
 */
#include "levels/authoring/proof/trial.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "match/game_over/verdict.h"
#include "match/setup/viewless_game.h"
#include "rules/strategies/game_strategy.h"

namespace ovelin::levels {
namespace {

using namespace rules;

/// Without a limit, two players can jump to and fro for ever.
constexpr int MostMoves = 60;

/// Tells how many positions a search made, which the calculator keeps to itself.
class CountedTree final : public IDecisionTree {
public:
    CountedTree(std::unique_ptr<IDecisionTree> tree, std::int64_t& positions)
        : _tree(std::move(tree)), _positions(positions) {}

    Ref<IGame> Prepare(IGame& game) const override { return _tree->Prepare(game); }
    std::int64_t PositionCount() const override { return _tree->PositionCount(); }

    std::vector<GameAction> Search(const IGame& start, std::stop_token stop) override {
        std::vector<GameAction> actions = _tree->Search(start, stop);
        // Read once the search is over. It replaces the earlier count, so whoever wants a maximum
        // has to look between searches.
        _positions = PositionCount();
        return actions;
    }

private:
    std::unique_ptr<IDecisionTree> _tree;
    std::int64_t& _positions;
};

} // namespace

Trial::Trial(const match::MatchRoot& level)
    : _level(level.SelectedVariant),
      _setup(match::CreateViewlessGame(level)),
      _calculator(
          [this](int depth) {
              // The tree writes into this trial's own _positions and the lambda holds this, so a
              // trial has to stay where it was built.
              return std::make_unique<CountedTree>(_setup.DecisionTrees(depth), _positions);
          },
          _setup.Players, level.SerializedMoves, level) {}

Ref<IGame> Trial::Replay(const Line& line) const {
    Ref<IGame> game = NewGame();
    for (const GameAction& action : line) Perform(*game, action);
    return game;
}

void Trial::Perform(IGame& game, const GameAction& action) {
    static_cast<void>(foundation::DefaultExecutor::Instance.Execute(game.PerformAction(action)));
}

bool Trial::HasAwakeComputer() const {
    return std::ranges::any_of(_level.PlayerDatas, [](const PlayerData& player) {
        return player.PlayerType == PlayerType::Computer && !player.IsSleeping;
    });
}

// The end is tested first, so a finished game is nobody's turn and the loop in Reply stops.
bool Trial::IsComputersTurn(const IGame& game) const {
    return !game.IsOver() && !game.Field().CurrentPlayer().IsLocal();
}

void Trial::Reply(IGame& game, Line& line) {
    std::int64_t most = 0;
    // A computer that has walled the person in may keep the turn, and with it the round, for ever.
    for (int turn = 0; IsComputersTurn(game); ++turn) {
        const Line reply = _calculator.Calculate(game.Field().CurrentPlayer().Id(), game);
        // Calculate overwrites the count each time, so the largest is kept here and put back after
        // the loop for Play to read.
        most = std::max(most, _positions);
        if (reply.empty() || turn == MostMoves) {
            game.Stop();
            break;
        }
        for (const GameAction& action : reply) Perform(game, line.emplace_back(action));
    }
    _positions = most;
}

bool Trial::IsWon(const IGame& game) const {
    // A game still running when Play reaches its cap of moves is not over, and so counts as not
    // won.
    return game.IsOver() && match::IsWon(game.Field(), *_setup.Strategy, _level);
}

float Trial::Rank(const IGame& game) const {
    const Player& person = game.Field().PlayerChain().GetPlayer(Player::LeadingId);
    return _setup.Strategy->GetRankForPlayer(person, game);
}

std::vector<SerializedMove> Trial::Record(const Line& line) const {
    std::vector<SerializedMove> record;
    const Ref<IGame> game = NewGame();
    int numberInTurn = 0;
    for (const GameAction& action : line) {
        const GameField& field = game->Field();
        // Turn, player and round are read before the action is performed, since it may change
        // them.
        const int turn = field.CurrentAction();
        if (!IsComputersTurn(*game)) {
            record.push_back(SerializedMove::Of(action, field.CurrentPlayer().Id(),
                                                field.CurrentRound(), numberInTurn));
        }
        Perform(*game, action);
        // The field belongs to the running game, so this reads the counter after the action. Two
        // actions within one turn get the numbers 0 and 1, and the first of the next turn gets 0
        // again.
        numberInTurn = field.CurrentAction() == turn ? numberInTurn + 1 : 0;
    }
    return record;
}

template <class ChooseActions>
Playthrough Trial::Play(ChooseActions choose) {
    Playthrough play;
    const Ref<IGame> game = NewGame();
    while (!game->IsOver() && play.Moves < MostMoves) {
        const int turn = game->Field().CurrentAction();
        // Cleared because a callback that does not search, such as the random one, would otherwise
        // pass on the count left by the last reply.
        _positions = 0;
        const Line actions = choose(*game);
        play.HintPositions = std::max(play.HintPositions, _positions);
        if (actions.empty()) break;

        for (const GameAction& action : actions) Perform(*game, play.Actions.emplace_back(action));
        if (game->Field().CurrentAction() != turn) ++play.Moves;
        Reply(*game, play.Actions);
        play.ReplyPositions = std::max(play.ReplyPositions, _positions);
    }
    play.IsWon = IsWon(*game);
    return play;
}

Playthrough Trial::PlayByHints() {
    Playthrough play = Play([this](IGame& game) {
        return _calculator.CalculateHint(game.Field().CurrentPlayer().Id(), game);
    });
    play.Record = Record(play.Actions);
    return play;
}

int Trial::CountRandomWins(int tries) {
    // The fixed seed makes the result repeatable. The lambda holds the generator by reference, so
    // the tries share one stream of numbers instead of each starting it anew.
    Random random(1);
    const auto anyAction = [&random](IGame& game) {
        const auto actions = game.Field().CurrentPlayer().PossibleActions();
        if (actions.empty()) return Line();
        return Line{actions[random.Next(static_cast<int>(actions.size()))]};
    };

    int wins = 0;
    for (int i = 0; i < tries; ++i) wins += Play(anyAction).IsWon ? 1 : 0;
    return wins;
}

std::string Describe(const std::vector<SerializedMove>& record) {
    std::vector<std::string> words;
    for (const SerializedMove& move : record) {
        // A move of another type that has a source gets '@', so one from 5 to 6 reads 5@6.
        const char sign = move.ActionTypeName == "ReproductAction" ? '+'
                          : move.ActionTypeName == "MoveAction"    ? '>'
                                                                   : '@';
        words.push_back(
            move.SourceSocketId == SerializedMove::NoSource
                ? fmt::format("!{}", move.TargetSocketId)
                : fmt::format("{}{}{}", move.SourceSocketId, sign, move.TargetSocketId));
    }
    return fmt::to_string(fmt::join(words, " "));
}

} // namespace ovelin::levels
