/*
 * Keeps the slots in id order and hands calls down to them, adding the one state they share:
 * whether the whole inventory is closed. A use, a turn change and `Set` raise `Invalidated` last,
 * so subscribers see the finished result. A turn change reopens what a use has closed.
 */
#include "rules/inventory/inventory.h"

namespace ovelin::rules {

// The new id equals the slot's index in `_slots`, which `UseSlot` and `Set` rely on to find a
// slot.
void Inventory::AddSlot(const IAbility& ability, const InventorySlotData& slotData) {
    const SlotRestriction restriction(slotData.SwitchPlayerAfterUse,
                                      slotData.NumberOfMovesAfterWhichAbilityCanBeUsed);
    _slots.emplace_back(static_cast<int>(_slots.size()), ability, slotData.ItemsCount, restriction,
                        slotData.DisableInventoryAfterUse, slotData.Lifetime);
}

std::vector<GameAction> Inventory::GetPossibleActions(const GameField& field) const {
    ActionList actions;
    AppendPossibleActions(field, actions);
    return {actions.begin(), actions.end()};
}

void Inventory::AppendPossibleActions(const GameField& field, ActionList& actions) const {
    if (_disabled) return;
    for (const InventorySlot& slot : _slots) slot.AppendPossibleActions(field, actions);
}

void Inventory::UseSlot(int slotId) {
    InventorySlot& slot = _slots.at(slotId);
    slot.Use();
    _disabled = slot.DisableInventoryAfterUse();
    Invalidated.Raise();
}

// A slot that must wait 2 turns opens on the second call, when its turn number reaches 2.
void Inventory::OnTurnChanged() {
    _disabled = false;
    for (InventorySlot& slot : _slots) slot.OnActionCompleted();
    Invalidated.Raise();
}

Ref<Inventory> Inventory::Clone() const {
    auto clone = MakeRef<Inventory>();
    if (!_slots.empty()) clone->_slots = _slots;
    clone->_disabled = _disabled;
    return clone;
}

// Writes over the slots already here, matched by id; an id that this inventory lacks throws from
// `at`.
void Inventory::Set(const Inventory& inventory) {
    _disabled = inventory._disabled;
    for (const InventorySlot& slot : inventory._slots) _slots.at(slot.Id()).InvalidateWith(slot);
    Invalidated.Raise();
}

} // namespace ovelin::rules
