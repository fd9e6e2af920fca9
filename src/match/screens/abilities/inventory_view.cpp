/*
 * Keeps one button view for each slot id of a player's inventory and redraws them when the
 * inventory reports a change. `Redraw` refreshes the views it has and makes those it lacks, while
 * taking views away is left to `Remove` and `Clear`. The animated redraw does the same work
 * between two scalings of the bar. All views share copies of one context, which is filled once in
 * the constructor.
 */
#include "match/screens/abilities/inventory_view.h"

#include "board/touch/sp_socket_touch_handler.h"
#include "engine/animation/clip_player.h"
#include "engine/core/error.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/animation_extensions.h"
#include "rules/players/player.h"

namespace ovelin::match {
namespace {

constexpr float ScaleDownSeconds = 0.3f;
constexpr float ScaleUpSeconds = 0.2f;

std::shared_ptr<board::SpSocketTouchHandler> AsSinglePlayer(
    const std::shared_ptr<board::ISocketTouchHandler>& handler) {
    auto singlePlayer = std::dynamic_pointer_cast<board::SpSocketTouchHandler>(handler);
    // A null handler ends here as well as one of another type, so the context always holds a
    // usable pointer.
    if (!singlePlayer) throw InvalidCastError("The ability bar needs an SpSocketTouchHandler");
    return singlePlayer;
}

} // namespace

InventoryView::InventoryView(const rules::Player& player, SceneObject& parent,
                             const std::shared_ptr<board::ISocketTouchHandler>& socketTouchHandler,
                             std::shared_ptr<foundation::EnumeratorLock> animationLock,
                             std::shared_ptr<InventoryBlock> inventoryBlock,
                             std::shared_ptr<rules::IGame> game,
                             std::shared_ptr<rules::GameActionHistory> history,
                             std::shared_ptr<Hinter> hinter)
    : _context{&player,
               std::move(game),
               AsSinglePlayer(socketTouchHandler),
               std::move(animationLock),
               std::move(inventoryBlock),
               std::move(history),
               std::move(hinter)},
      _abilitiesPlaceholder(parent) {
    Redraw();
    // Subscribed with a bare `this`, so the subscription must be ended before the view goes away;
    // `Dispose` does that.
    _invalidation = player.Inventory().Invalidated.Subscribe([this] { Redraw(); });
}

void InventoryView::Redraw() {
    for (const rules::InventorySlot& slot : _context.Player->Inventory().Slots()) {
        const int id = slot.Id();
        // With slots 0 and 1 and a view for 0 only, view 0 is refreshed and a new button is made
        // for 1.
        if (const auto view = _slotViews.find(id); view != _slotViews.end()) {
            view->second->Invalidate();
        } else {
            _slotViews[id] =
                std::make_shared<InventorySlotView>(_context, id, *_abilitiesPlaceholder);
        }
    }
}

Routine InventoryView::RedrawWithAnimation() {
    using foundation::AnimationExtensions::Scale;
    const Handle bar(_abilitiesPlaceholder->RequireComponent<ClipPlayer>());
    WAIT(Scale(*bar, Vec3(1, 0, 1), "scale down", ScaleDownSeconds));
    // The bar may have been destroyed, or this view disposed, during the scaling, so both handles
    // are tested again before they are used.
    if (!bar || !_abilitiesPlaceholder) co_return;
    // Done while the bar has no height, so the buttons change unseen.
    Redraw();
    WAIT(Scale(*bar, Vec3(1), "scale up", ScaleUpSeconds));
}

void InventoryView::Remove(int slotId) {
    // The entry leaves the map before its view is disposed. An unknown id gives an empty entry,
    // and nothing happens.
    if (const auto entry = _slotViews.extract(slotId)) entry.mapped()->Dispose();
}

void InventoryView::Clear() {
    while (!_slotViews.empty()) Remove(_slotViews.begin()->first);
}

void InventoryView::Dispose() {
    // Ended first, so that no inventory change can make new buttons while the old ones are being
    // removed.
    _invalidation->Dispose();
    // Emptying the handle also tells a waiting `RedrawWithAnimation` to stop after its first
    // scaling.
    _abilitiesPlaceholder = nullptr;
    Clear();
}

} // namespace ovelin::match
