/*
 * Builds a player and works out the actions open to it. `InvalidatePossibleActions` fills a new
 * list, first from the inventory and then from the cells, and only then puts it in place of the
 * old one. Clones that share the old list keep reading it unchanged.
 */
#include "rules/players/player.h"

#include "rules/field/game_field.h"
#include "rules/field/socket_ids.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::rules {

namespace {

/// Room for so many actions spares most lists from growing.
constexpr std::size_t UsualActionCount = 128;

// Makes a new collector for each owner, so duplicates are dropped within one owner's cells only:
// two owners that reach the same socket both keep an action.
void AppendCellActions(const GameField& field, const Player& owner, bool withoutDuplicates,
                       ActionList& actions) {
    auto collector = withoutDuplicates ? ActionCollector(actions, field.Sockets().TableSize())
                                       : ActionCollector(actions);
    for (const BasicCell* cell : field.GetPlayerBasicCells(owner.Id())) {
        cell->CollectPossibleActions(field, collector);
    }
}

} // namespace

Player::Player(int id, bool isLocal, Ref<rules::Inventory> inventory, bool isSleeping,
               std::span<const int> targetSocketIds, rules::CellType cellType)
    : _id(id),
      _cellType(cellType),
      _isLocal(isLocal),
      _isSleeping(isSleeping),
      _inventory(std::move(inventory)) {
    // Leaves the pointer null, which `TargetSocketIds` turns into an empty span.
    if (targetSocketIds.empty()) return;
    _targetSocketIds = std::make_shared<const std::vector<int>>(WithoutRepeats(targetSocketIds));
}

void Player::InvalidatePossibleActions(const GameField& field, bool withoutDuplicates) {
    // Leaves the list as it was, which for a player built asleep is the empty one.
    if (_isSleeping) return;

    auto actions = std::allocate_shared<ActionList>(PoolAllocator<ActionList>());
    actions->reserve(UsualActionCount);
    _inventory->AppendPossibleActions(field, *actions);
    // In this mode a puzzle player may move the cells of other puzzle players as well as its own.
    if (field.FreeMovesInPuzzleMode() && IsPuzzlePlayer()) {
        for (const Player& owner : field.Players()) {
            if (owner.IsPuzzlePlayer())
                AppendCellActions(field, owner, withoutDuplicates, *actions);
        }
    } else {
        AppendCellActions(field, *this, withoutDuplicates, *actions);
    }
    _possibleActions = std::move(actions);
}

} // namespace ovelin::rules
