#pragma once

#include <memory>

#include "engine/core/routines/routine.h"
#include "engine/scene/handle.h"
#include "foundation/async/composite_disposable.h"

namespace ovelin::engine {
class SceneObject;
}

namespace ovelin::board {
class SpSocketTouchHandler;
}

namespace ovelin::foundation {
class EnumeratorLock;
}

namespace ovelin::rules {
class GameActionHistory;
class IGame;
class InventorySlot;
class Player;
} // namespace ovelin::rules

namespace ovelin::match {

class AbilityButton;
class Hinter;
struct InventoryBlock;

/// What all the buttons of one ability bar work with.
struct InventoryContext {
    /// Whose abilities they are. It lives as long as `Game`.
    const rules::Player* Player;
    std::shared_ptr<rules::IGame> Game;
    std::shared_ptr<board::SpSocketTouchHandler> SocketTouchHandler;
    std::shared_ptr<foundation::EnumeratorLock> AnimationLock;
    std::shared_ptr<InventoryBlock> Block;
    std::shared_ptr<rules::GameActionHistory> History;
    std::shared_ptr<match::Hinter> Hinter;

    /// Whether the board is about to change, so that sockets offered now might be taken by then.
    bool IsBoardChanging() const;
    /// Whether no ability may be used, whatever its slot says.
    bool Disabled() const;
};

/// One slot of an inventory as a button. A press offers the sockets where its ability can be used.
class InventorySlotView final : public Shared, public IDisposable {
public:
    /// Makes the button, as the last child of `parent`.
    InventorySlotView(InventoryContext context, int slotId, SceneObject& parent);
    ~InventorySlotView() override { _lifetime.Dispose(); }

    SceneObject& ButtonObject() const;
    /// Shows the slot as it is now.
    void Invalidate() const;
    /// Destroys the button.
    void Dispose() override { _lifetime.Dispose(); }

private:
    const rules::InventorySlot& Slot() const;
    void OnUseButtonUp();
    Routine UseAbility();

    InventoryContext _context;
    int _slotId;
    Handle<AbilityButton> _useButton;
    foundation::CompositeDisposable _lifetime;
};

} // namespace ovelin::match
