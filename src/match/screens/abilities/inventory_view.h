#pragma once

#include <functional>
#include <map>
#include <memory>

#include "match/screens/abilities/inventory_slot_view.h"

namespace ovelin::board {
class ISocketTouchHandler;
}

namespace ovelin::match {

/// The ability bar: a button for each slot of one player's inventory, kept up to date.
class InventoryView final : public Shared, public IDisposable {
public:
    /// Throws `InvalidCastError` for any touch handler but the single-player one.
    InventoryView(const rules::Player& player, SceneObject& parent,
                  const std::shared_ptr<board::ISocketTouchHandler>& socketTouchHandler,
                  std::shared_ptr<foundation::EnumeratorLock> animationLock,
                  std::shared_ptr<InventoryBlock> inventoryBlock,
                  std::shared_ptr<rules::IGame> game,
                  std::shared_ptr<rules::GameActionHistory> history,
                  std::shared_ptr<Hinter> hinter);
    ~InventoryView() override { _invalidation->Dispose(); }

    /// Whether the player is not at this device, or the inventory is closed for this turn.
    bool Disabled() const { return _context.Disabled(); }

    /// Refreshes the buttons, and makes those that are missing.
    void Redraw();
    /// Folds the bar flat for the redraw. Its parent needs a `ClipPlayer`.
    Routine RedrawWithAnimation();
    /// Destroys the button of one slot, or all buttons.
    void Remove(int slotId);
    void Clear();

    void Dispose() override;

private:
    InventoryContext _context;
    Handle<SceneObject> _abilitiesPlaceholder;
    /// By slot id.
    std::map<int, std::shared_ptr<InventorySlotView>> _slotViews;
    DisposablePtr _invalidation;
};

/// Makes a player's ability bar below an object. The caller disposes it.
struct InventoryViewFactory
    : std::function<std::shared_ptr<InventoryView>(rules::Player& player, SceneObject& parent)> {
    using function::function;
};

} // namespace ovelin::match
