/*
 * Turns one inventory slot into a button and runs the use of its ability. A press must pass the
 * board checks and then the block; after that the possible actions are highlighted, and the
 * routine waits for the outcome before it redraws the slot. `_lifetime` holds both the click
 * listener and the button's destruction, so disposing it ends the two together.
 */
#include "match/screens/abilities/inventory_slot_view.h"

#include "board/touch/sp_socket_touch_handler.h"
#include "engine/scene/scene_object.h"
#include "foundation/async/enumerator_lock.h"
#include "foundation/async/global_runner.h"
#include "foundation/helpers/object_helpers.h"
#include "foundation/helpers/scene_object_creation.h"
#include "foundation/screens/button_on_click_adder.h"
#include "match/hints/hinter.h"
#include "match/screens/abilities/ability_button.h"
#include "match/screens/abilities/inventory_block.h"
#include "rules/game/game_action_history.h"

namespace ovelin::match {

bool InventoryContext::IsBoardChanging() const {
    // The turn of a player who is not local counts as a change too, even while nothing is
    // animating.
    return AnimationLock->IsTaken() || History->IsUndoing() || Hinter->IsHinting() ||
           !Game->Field().CurrentPlayer().IsLocal();
}

bool InventoryContext::Disabled() const {
    return !Player->IsLocal() || Player->Inventory().Disabled();
}

InventorySlotView::InventorySlotView(InventoryContext context, int slotId, SceneObject& parent)
    : _context(std::move(context)),
      _slotId(slotId),
      _useButton(foundation::SceneObjectCreation::CreateFromResource("AbilityButton", &parent)
                     .RequireComponent<AbilityButton>()) {
    _useButton->SetIcon(&Slot().Ability());
    _lifetime.Add(foundation::ButtonOnClickAdder::AddClickListener(*_useButton->Button,
                                                                   [this] { OnUseButtonUp(); }));
    // The cleanup captures its own handle to the button, so it does not reach through this view.
    _lifetime.Add([button = Handle(ButtonObject())] { foundation::SelfDestroy(button); });
    Invalidate();
}

SceneObject& InventorySlotView::ButtonObject() const {
    return _useButton->Object();
}

void InventorySlotView::Invalidate() const {
    if (!_useButton) return;
    // Both conditions must hold: a slot with uses left in a disabled inventory gets a dead button,
    // yet its count is still shown below.
    if (Slot().CanUse() && !_context.Disabled()) _useButton->Enable();
    else _useButton->Disable();
    _useButton->ChangeQuantity(Slot().Count());
}

const rules::InventorySlot& InventorySlotView::Slot() const {
    // `_slotId` serves as an index here, while the ability bar passes in the slot's id, so ids
    // must equal positions in `Slots`.
    return _context.Player->Inventory().Slots()[static_cast<std::size_t>(_slotId)];
}

void InventorySlotView::OnUseButtonUp() {
    if (_context.IsBoardChanging() || _context.Game->IsOver()) return;
    foundation::StartCoroutineGlobal(UseAbility());
}

Routine InventorySlotView::UseAbility() {
    if (_context.Block->IsSet) co_return;

    const auto actions = Slot().GetPossibleActions(_context.Game->Field());
    const auto outcome = _context.SocketTouchHandler->HighlightAndWait(actions);
    WAIT(outcome->Token().WaitHandle());
    // Redrawn only after the outcome's token has fired, since using the ability may have changed
    // the count.
    Invalidate();
}

} // namespace ovelin::match
