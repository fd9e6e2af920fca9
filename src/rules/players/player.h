#pragma once

#include <memory>
#include <span>
#include <vector>

#include "rules/actions/action_collector.h"
#include "rules/inventory/inventory.h"

namespace ovelin::rules {

/// One side of a game, with the actions that were open to it when it was last asked.
class Player {
public:
    /// The player whose turn opens a round, and for whom a level is won or lost.
    static constexpr int LeadingId = 0;

    Player(int id, bool isLocal, Ref<rules::Inventory> inventory, bool isSleeping,
           std::span<const int> targetSocketIds, rules::CellType cellType);
    /// A clone of `player` that holds another inventory.
    Player(const Player& player, Ref<rules::Inventory> inventory)
        : _id(player._id),
          _cellType(player._cellType),
          _isLocal(player._isLocal),
          _isSleeping(player._isSleeping),
          _inventory(std::move(inventory)),
          _targetSocketIds(player._targetSocketIds),
          _possibleActions(player._possibleActions) {}

    int Id() const { return _id; }
    /// Whether its moves come from a person at this device.
    bool IsLocal() const { return _isLocal; }
    /// A sleeping player never has an action.
    bool IsSleeping() const { return _isSleeping; }
    rules::CellType CellType() const { return _cellType; }
    bool IsPuzzlePlayer() const { return IsPuzzleCellType(_cellType); }
    rules::Inventory& Inventory() const { return *_inventory; }
    std::span<const int> TargetSocketIds() const {
        return _targetSocketIds ? *_targetSocketIds : std::span<const int>();
    }

    /// What `InvalidatePossibleActions` last found, and good until it is next called. Nothing
    /// recomputes the list by itself: it is empty at first.
    std::span<const GameAction> PossibleActions() const {
        return _possibleActions ? *_possibleActions : std::span<const GameAction>();
    }
    /// Lists the inventory's actions, then those of the cells that the player may move. Without
    /// duplicates, only the first of one owner's reproductions into a socket is kept.
    void InvalidatePossibleActions(const GameField& field, bool withoutDuplicates);

private:
    int _id;
    rules::CellType _cellType;
    bool _isLocal;
    bool _isSleeping;
    Ref<rules::Inventory> _inventory;
    // Never changed in place, so clones on any thread share them. Null stands for an empty list.
    std::shared_ptr<const std::vector<int>> _targetSocketIds;
    std::shared_ptr<const ActionList> _possibleActions;
};

} // namespace ovelin::rules
