/*
 * Lists the actions open to a cell and carries out its jump, reproduction, attacks and
 * destruction. Jumps and captures go through Refile, which takes the cell off the field, changes
 * its socket and owner, and files it again; Replicate only makes the new cell and leaves adding it
 * to the caller. Animations are waited for only if there is a view, so a cell without one makes
 * the same changes without them. A view can vanish during a wait, so _view is tested again
 * afterwards.
 */
#include "rules/residents/basic_cell.h"

#include <algorithm>
#include <memory>

#include "engine/scene/scene_object.h"
#include "foundation/async/global_runner.h"
#include "rules/field/game_field.h"
#include "rules/field/socket_ids.h"
#include "rules/residents/time_bomb.h"
#include "rules/views/cell_view_factory.h"
#include "rules/views/view_component.h"

namespace ovelin::rules {

namespace {

using foundation::StartCoroutineGlobal;

/// Keeps a view's memory, so that it can be asked for its successor after it has removed itself.
std::shared_ptr<IOvelinView> Retain(const Handle<IOvelinView>& view) {
    // The aliasing constructor shares ownership of the component but points at the interface.
    return {ComponentOf(view).shared_from_this(), view.Get()};
}

/// Adds an action for a new target; for a known one, the smaller priority takes the old place.
void Merge(ActionList& actions, const GameAction& action) {
    const auto rival =
        std::ranges::find(actions, action.TargetSocketId(), &GameAction::TargetSocketId);
    // If target 12 is listed with priority 2, an offer of 12 with priority 1 overwrites it at the
    // same index. On a tie the earlier entry stays.
    if (rival == actions.end()) actions.push_back(action);
    else if (action.Priority() < rival->Priority()) *rival = action;
}

} // namespace

// The constructor calls this once _view is set, so a cell that is born asleep shows it too.
void BasicCell::Sleep() {
    if (_view) _view->Sleep();
    _isSleeping = true;
}

void BasicCell::WakeUp() {
    _isSleeping = false;
    if (_view) _view->WakeUp();
}

std::vector<GameAction> BasicCell::GetPossibleActions(const GameField& field) const {
    ActionList actions;
    ActionCollector collector(actions);
    CollectPossibleActions(field, collector);
    return {actions.begin(), actions.end()};
}

void BasicCell::CollectPossibleActions(const GameField& field, ActionCollector& actions) const {
    if (_isSleeping) return;
    // Without modifiers there is nothing to merge, so the plain actions go straight to the
    // caller's collector.
    if (field.MoveModifiersCount() == 0) {
        CollectMoveActions(field, actions);
        CollectReproductActions(field, actions);
        return;
    }

    // A modifier's offer may replace an action that is already listed, so the list is completed
    // here before any of it reaches the caller's collector.
    ActionList merged;
    ActionCollector plainActions(merged);
    CollectMoveActions(field, plainActions);
    CollectReproductActions(field, plainActions);
    MergeMoveModifierActions(field, merged);
    for (const GameAction& action : merged) actions.Add(action);
}

// Goes past the sleep test in CollectPossibleActions, so a sleeping cell gets an answer too.
std::vector<GameAction> BasicCell::GetReproductActions(const GameField& field) const {
    ActionList actions;
    ActionCollector collector(actions);
    CollectReproductActions(field, collector);
    return {actions.begin(), actions.end()};
}

void BasicCell::CollectMoveActions(const GameField& field, ActionCollector& actions) const {
    const int sourceId = SocketId();
    field.ForEachFreeDistantSocket(
        sourceId, [&](int targetId) { actions.Add(MoveAction(sourceId, targetId)); });
}

void BasicCell::CollectReproductActions(const GameField& field, ActionCollector& actions) const {
    const int sourceId = SocketId();
    field.ForEachFreeNearSocket(
        sourceId, [&](int targetId) { actions.Add(ReproductAction(sourceId, targetId)); });
}

// The list must already hold the plain actions, since the offers compete with them by priority.
// Distant modifiers are asked before near ones and so win ties between the two.
void BasicCell::MergeMoveModifierActions(const GameField& field, ActionList& actions) const {
    const Sockets& sockets = field.Sockets();
    for (const auto reach :
         {sockets.GetDistantSocketIds(SocketId()), sockets.GetNearSocketIds(SocketId())}) {
        for (const int socketId : reach) {
            ISocketResident* resident = field.TryGetResidentBySocket(socketId);
            const IMoveModifier* modifier = resident ? resident->AsMoveModifier() : nullptr;
            if (!modifier) continue;
            for (const GameAction& action : modifier->GetPossibleActions(field, SocketId())) {
                // A modifier may offer targets that are taken, so they are filtered here.
                if (field.CanMoveIntoSocket(action.TargetSocketId())) Merge(actions, action);
            }
        }
    }
}

Routine BasicCell::MoveToSocket(GameField& field, int targetSocketId) {
    // The field still has the cell in its old socket while the jump is shown. Painting must follow
    // Replace, because it looks at the cell's current socket.
    if (_view) WAIT(AnimateJump(field, targetSocketId, ViewsToTremble(field, targetSocketId)));
    Replace(field, targetSocketId);
    if (_view) SwitchSocketPaint(field);
}

RoutineHandle BasicCell::AnimateJump(const GameField& field, int targetSocketId,
                                     std::vector<Handle<ICellViewBase>> viewsToTremble) {
    const Sockets& sockets = field.Sockets();
    if (const auto& socket = sockets.GetSocketView(SocketId())) socket->TurnOffOccuppyHighlight();
    return StartCoroutineGlobal(
        _view->MakeLongMove(sockets.GetSocketView(targetSocketId), std::move(viewsToTremble)));
}

std::vector<Handle<ICellViewBase>> BasicCell::ViewsToTremble(const GameField& field,
                                                             int socketId) const {
    std::vector<Handle<ICellViewBase>> views;
    for (const int nearId : field.Sockets().GetNearSocketIds(socketId)) {
        const ISocketResident* neighbour = field.TryGetResidentBySocket(nearId);
        if (!neighbour || !neighbour->View()) continue;
        // A neutral neighbour counts as the owner's and trembles as well. For owner 1, a neighbour
        // without a player gives 1 and is kept, while one of player 2 is skipped.
        if (neighbour->PlayerId().value_or(OwnerId()) != OwnerId()) continue;
        if (auto* view = neighbour->View()->GetComponent<ICellViewBase>()) views.emplace_back(view);
    }
    return views;
}

void BasicCell::Replace(GameField& field, int targetSocketId) {
    Refile(field, targetSocketId, OwnerId());
}

void BasicCell::Refile(GameField& field, int socketId, int playerId) {
    // Keeps the cell alive when the field lets go of it. Removal must come before the change,
    // because the field files residents by socket and owner and has to find the old entry.
    Ref<ISocketResident> self(*this);
    field.Remove(*this);
    SetSocketAndOwner(socketId, playerId);
    field.Add(std::move(self));
}

Routine BasicCell::Replicate(GameField& field, int targetSocketId,
                             std::optional<int> originatedCellSocketId) {
    Handle<IOvelinView> offspringView;
    if (_view) {
        const auto parentView = Retain(_view);
        WAIT(StartCoroutineGlobal(parentView->MakeReproductionMove(
            field.Sockets().GetSocketView(targetSocketId), OwnerId(), /*originatedCellIdle=*/true,
            /*shrink=*/false)));
        offspringView = parentView->OriginatedCell();
    }
    // With target 7 and no other socket given, the new cell belongs to 7. With 9 given, it belongs
    // to 9 although its view went to 7. It sleeps if its parent does.
    _originatedCell = MakeRef<BasicCell>(OwnerId(), originatedCellSocketId.value_or(targetSocketId),
                                         offspringView, _isSleeping);
    // Works before the caller has added the new cell, as painting needs only its owner and socket.
    if (_view) _originatedCell->SwitchSocketPaint(field);
}

// Not a coroutine itself: each attack makes its changes before its first wait, and WhenAll is left
// with the animations. The loop goes by socket ids, which do not change when a neighbour is
// refiled.
Routine BasicCell::AttackEnemyCellsAndWakeUpOurs(GameField& field, const IExecutor& executor) {
    PooledVector<Routine> attacks;
    for (const int nearId : field.Sockets().GetNearSocketIds(SocketId())) {
        auto* neighbour = field.TryGetResidentBySocket<BasicCell>(nearId);
        if (!neighbour) continue;
        if (neighbour->OwnerId() != OwnerId())
            attacks.push_back(AttackEnemyCell(*neighbour, field));
        else if (neighbour->_isSleeping) neighbour->WakeUp();
    }
    return executor.WhenAll(attacks);
}

Routine BasicCell::AttackEnemyCell(BasicCell& cellToAttack, GameField& field) {
    // The cell keeps its socket and changes only its owner. The flag is then cleared directly,
    // without telling the old view, which is about to be replaced.
    cellToAttack.Refile(field, cellToAttack.SocketId(), OwnerId());
    cellToAttack._isSleeping = false;
    if (!_view || !cellToAttack._view) co_return;

    const auto oldView = Retain(cellToAttack._view);
    WAIT(StartCoroutineGlobal(
        oldView->TransformToEnemyCell(field.Sockets().GetSocketView(SocketId()), OwnerId())));
    // The views are gone when the match has ended meanwhile, and the sockets serve the next one.
    if (!_view) co_return;
    cellToAttack.SwitchSocketPaint(field);
    // The successor comes from the retained view, since the old one may have removed itself by
    // now. The paint call after this line is the one that reaches the new view.
    cellToAttack._view = oldView->OriginatedCell();
    cellToAttack.SwitchSocketPaint(field);
}

void BasicCell::SwitchSocketPaint(const GameField& field) const {
    const Player& owner = field.PlayerChain().GetPlayer(OwnerId());
    // Targets are those of the present owner, so after a capture this must run once the owner has
    // changed. Off a target, any earlier highlight is cleared.
    if (!ContainsId(owner.TargetSocketIds(), SocketId())) return TurnOffPaint(field);

    if (const auto& socket = field.Sockets().GetSocketView(SocketId())) {
        socket->TurnOnOccuppyHighlight(owner.CellType());
    }
    if (_view) _view->PaintOn();
}

void BasicCell::TurnOffPaint(const GameField& field) const {
    if (const auto& socket = field.Sockets().GetSocketView(SocketId())) {
        socket->TurnOffOccuppyHighlight();
    }
    if (_view) _view->PaintOff();
}

Routine BasicCell::ExplodeByBomb(TimeBomb& bomb, GameField& field) {
    if (_view) {
        WAIT(StartCoroutineGlobal(_view->ExplodeByBomb(bomb.BombView())));
        // The field may have been disposed of during the wait, and then its sockets are left
        // alone.
        if (!field.IsDisposed()) TurnOffPaint(field);
    }
    field.Remove(*this);
}

SceneObject* BasicCell::View() const {
    return ObjectOf(_view);
}

Ref<ISocketResident> BasicCell::Clone() const {
    return MakeRef<BasicCell>(OwnerId(), SocketId(), nullptr, _isSleeping);
}

void BasicCell::CloneIn(GameField& field, ICellViewFactory& factory) const {
    factory.CreateCellWithViewInGameField(field, SocketId(), OwnerId(), _isSleeping,
                                          /*prepareForAppearAnimation=*/false);
    SwitchSocketPaint(field);
}

bool BasicCell::Equals(const ISocketResident& other) const {
    // The base comparison has to come first: it establishes that the kinds match, so As cannot
    // give null.
    return ISocketResident::Equals(other) && _isSleeping == other.As<BasicCell>()->_isSleeping;
}

} // namespace ovelin::rules
