#pragma once

#include <vector>

#include "rules/actions/action_collector.h"
#include "rules/inventory/abilities.h"

namespace ovelin::rules {

/// When a slot may be used: not before a number of turns, and at most once in a turn.
class SlotRestriction {
public:
    SlotRestriction(bool shouldSwitchPlayerAfterUse, int numberOfMovesAfterWhichAbilityCanBeUsed)
        : _firstTurnNumber(numberOfMovesAfterWhichAbilityCanBeUsed),
          _shouldSwitchPlayerAfterUse(shouldSwitchPlayerAfterUse) {}

    bool ShouldSwitchPlayerAfterUse() const { return _shouldSwitchPlayerAfterUse; }
    bool UsedInCurrentTurn() const { return _usedInCurrentTurn; }
    bool CanUse() const {
        return (_shouldSwitchPlayerAfterUse || !_usedInCurrentTurn) &&
               _currentTurnNumber >= _firstTurnNumber;
    }

    void OnUse() { _usedInCurrentTurn = true; }
    /// The turn of any player has ended.
    void OnActionCompleted() {
        _usedInCurrentTurn = false;
        ++_currentTurnNumber;
    }

    bool operator==(const SlotRestriction&) const = default;

private:
    int _firstTurnNumber;
    int _currentTurnNumber = 0;
    bool _shouldSwitchPlayerAfterUse;
    bool _usedInCurrentTurn = false;
};

/// One ability with the uses that are left of it.
class InventorySlot {
public:
    InventorySlot(int id, const IAbility& ability, int count, SlotRestriction restriction,
                  bool disableInventoryAfterUse, int lifetime)
        : _ability(&ability),
          _restriction(restriction),
          _id(id),
          _count(count),
          _lifetime(lifetime),
          _disableInventoryAfterUse(disableInventoryAfterUse) {}

    int Id() const { return _id; }
    const IAbility& Ability() const { return *_ability; }
    int Count() const { return _count; }
    const SlotRestriction& Restriction() const { return _restriction; }
    bool DisableInventoryAfterUse() const { return _disableInventoryAfterUse; }

    bool CanUse() const { return _count > 0 && _restriction.CanUse(); }
    /// Whether or not its inventory is disabled.
    std::vector<GameAction> GetPossibleActions(const GameField& field) const;
    void AppendPossibleActions(const GameField& field, ActionList& actions) const;

    void Use();
    void OnActionCompleted() { _restriction.OnActionCompleted(); }
    /// Takes over the uses and the restriction of a copy of this slot.
    void InvalidateWith(const InventorySlot& slot);

    bool operator==(const InventorySlot&) const = default;

private:
    const IAbility* _ability;
    SlotRestriction _restriction;
    int _id;
    int _count;
    int _lifetime;
    bool _disableInventoryAfterUse;
};

} // namespace ovelin::rules
