/*
 * Turns the placings that an ability offers into inventory actions carrying the slot's id, and
 * keeps count of the uses.
 */
#include "rules/inventory/inventory_slot.h"

#include <functional>

namespace ovelin::rules {

std::vector<GameAction> InventorySlot::GetPossibleActions(const GameField& field) const {
    ActionList actions;
    AppendPossibleActions(field, actions);
    return {actions.begin(), actions.end()};
}

void InventorySlot::AppendPossibleActions(const GameField& field, ActionList& actions) const {
    if (!CanUse()) return;
    const bool endsTurn = _restriction.ShouldSwitchPlayerAfterUse();
    for (const AbilityAction& action : _ability->GetAvalibleActions(field, endsTurn, _lifetime)) {
        // Every alternative of the variant is read as a `PlacingAction`, so a new kind of ability
        // action must offer `TargetSocketId` in the same way.
        const int targetId = std::visit(std::mem_fn(&PlacingAction::TargetSocketId), action);
        actions.emplace_back(UseAbilityFromInventoryAction(_id, targetId, action));
    }
}

// A count of 1 drops to 0 and `CanUse` turns false. The mark set by `OnUse` blocks only slots that
// do not end the turn.
void InventorySlot::Use() {
    --_count;
    _restriction.OnUse();
}

// The id, ability and lifetime stay, as a copy has the same ones.
void InventorySlot::InvalidateWith(const InventorySlot& slot) {
    _count = slot._count;
    _restriction = slot._restriction;
}

} // namespace ovelin::rules
