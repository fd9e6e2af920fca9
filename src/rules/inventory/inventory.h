#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/memory/counted.h"
#include "rules/inventory/inventory_slot.h"
#include "rules/level/level_variant.h"

namespace ovelin::rules {

/// The ability slots of a player, or of all the players of a puzzle together.
class Inventory final : public Counted {
public:
    /// After a use, a turn change or `Set`.
    Event<> Invalidated;

    /// Slots get their ids from 0, in the order they are added.
    template <class Ability>
    void AddSlot(const InventorySlotData& slotData) {
        AddSlot(Ability::Instance, slotData);
    }
    std::span<const InventorySlot> Slots() const { return _slots; }
    /// Whether a slot has closed the whole inventory for the rest of the turn.
    bool Disabled() const { return _disabled; }

    /// Slot by slot; none while it is disabled.
    std::vector<GameAction> GetPossibleActions(const GameField& field) const;
    void AppendPossibleActions(const GameField& field, ActionList& actions) const;

    /// Throws `std::out_of_range` for an unknown slot.
    void UseSlot(int slotId);
    /// The game calls this when the turn of any player has ended, just before it tells others.
    void OnTurnChanged();

    /// A copy without subscribers.
    Ref<Inventory> Clone() const;
    /// Takes over the state of a copy of this inventory.
    void Set(const Inventory& inventory);

private:
    void AddSlot(const IAbility& ability, const InventorySlotData& slotData);

    PooledVector<InventorySlot> _slots;
    bool _disabled = false;
};

} // namespace ovelin::rules
