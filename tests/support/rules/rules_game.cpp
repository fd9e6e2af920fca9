#include "support/rules/rules_game.h"

#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace ovelin::test {
namespace {

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

} // namespace

BoardShape RowFor(std::string_view board) {
    return Row(static_cast<int>(Words(board).size()));
}

RulesGame::RulesGame(std::string_view row, const rules::LevelVariant& level)
    : RulesGame(RowFor(row), row, level) {}

RulesGame::RulesGame(const BoardShape& shape, std::string_view board,
                     const rules::LevelVariant& level)
    : RulesGame(shape, board, level, foundation::DefaultExecutor::Instance, nullptr) {}

RulesGame::RulesGame(const BoardShape& shape, std::string_view board,
                     const rules::LevelVariant& level, const foundation::IExecutor& executor,
                     std::shared_ptr<rules::ICellViewFactory> cellViewFactory)
    : GameSetup(level, shape, executor, std::move(cellViewFactory)) {
    Populate(*Field, board);
}

rules::GameAction RulesGame::Find(std::string_view action) const {
    rules::Player player = Field->CurrentPlayer();
    player.InvalidatePossibleActions(*Field, /*withoutDuplicates=*/false);
    for (const rules::GameAction& possible : player.PossibleActions()) {
        if (ActionText(possible) == action) return possible;
    }
    throw std::invalid_argument(
        fmt::format("Player {} cannot play {} on {}", player.Id(), action, Board()));
}

void RulesGame::Play(std::string_view actions) {
    for (const std::string& action : Words(actions)) Perform(Find(action));
}

void RulesGame::Perform(const rules::GameAction& action) {
    static_cast<void>(foundation::DefaultExecutor::Instance.Execute(Game->PerformAction(action)));
}

} // namespace ovelin::test
