/*
 * Plays one step of a jelly's cycle on each Act, chosen by its state: a chosen socket is divided
 * into, otherwise a pending recovery is used up, otherwise a new socket is chosen. Act starts
 * animations without waiting for them to end, so their length does not affect the rules. Each draw
 * takes the current seed and advances it by one, which lets a clone on an equal board repeat the
 * same choices.
 */
#include "rules/residents/jelly_cell.h"

#include <algorithm>

#include "foundation/async/global_runner.h"
#include "rules/field/game_field.h"
#include "rules/residents/subtractive_random.h"
#include "rules/residents/time_bomb.h"
#include "rules/views/cell_view_factory.h"
#include "rules/views/view_component.h"

namespace ovelin::rules {

namespace {

/// A socket that thaws in this turn counts as taken. Otherwise the jelly's fate would depend on how
/// long the thaw takes to show, and no search could foresee it.
bool IsOpenToJelly(const GameField& field, int socketId) {
    return field.CanMoveIntoSocket(socketId) && !field.IsThawing(socketId);
}

/// The neighbours that are open and that no jelly has chosen, by ascending id.
PooledVector<int> FindCandidates(const GameField& field, int socketId) {
    PooledVector<int> candidates = field.GetNearFreeSocketIds(socketId);
    std::erase_if(candidates, [&](int id) { return !IsOpenToJelly(field, id); });
    // Sockets already chosen by other jellies drop out, so two jellies do not aim at the same one.
    for (const ISocketResident* resident : field.GetAllResidents()) {
        const auto* jelly = resident->As<JellyCell>();
        if (jelly && jelly->ChosenSocketId()) std::erase(candidates, *jelly->ChosenSocketId());
    }
    // The draw gives only an index, so the order must not depend on the field's. Sorted, 9, 4, 7
    // becomes 4, 7, 9, and index 1 means 7.
    std::ranges::sort(candidates);
    return candidates;
}

} // namespace

JellyCell::JellyCell(int socketId, const Handle<IJellyView>& view, int randomSeed)
    : IBombExplodable(ClassKind, socketId, std::nullopt),
      _view(view),
      _state{.RandomSeed = randomSeed} {}

Routine JellyCell::Act(GameField& field) {
    // The choice is cleared whether or not it can still be used. If the socket is taken, control
    // falls through and the jelly recovers in this same turn, so it can choose again on the next.
    if (const auto chosenId = std::exchange(_state.ChosenSocketId, std::nullopt)) {
        if (IsOpenToJelly(field, *chosenId)) {
            DivideInto(field, *chosenId);
            co_return;
        }
        if (_view) Show(_view->DestroyMarker());
    }

    // Divisions happen before this wait and choices after it, so a jelly that chooses sees the
    // sockets filled by those that divided before the next frame.
    WAIT(NextFrame());
    if (!std::exchange(_state.IsRecovering, false)) ChooseSocket(field);
    else if (_view) Show(_view->Recover());
}

void JellyCell::DivideInto(GameField& field, int socketId) {
    const Handle<IJellyView> marker = _view ? _view->Marker() : nullptr;
    // The marker becomes the offspring's view. If the parent chose with seed 10, the offspring
    // gets 11 and the parent goes on with 12.
    const auto offspring = MakeRef<JellyCell>(socketId, marker, TakeSeed());
    field.Add(offspring);
    if (marker) offspring->Show(marker->Increase());
}

void JellyCell::ChooseSocket(const GameField& field) {
    const PooledVector<int> candidates = FindCandidates(field, SocketId());
    // Leaves before a seed is taken or recovery is set, so the jelly simply tries again on its
    // next turn.
    if (candidates.empty()) return;

    const int index = SubtractiveRandom(TakeSeed()).Next(static_cast<int>(candidates.size()));
    _state.ChosenSocketId = candidates[index];
    // Set now but used only after the choice has been dealt with.
    _state.IsRecovering = true;
    if (_view) ShowDivision(field);
}

int JellyCell::TakeSeed() {
    // Unsigned, so that the largest seed wraps around.
    const auto next = static_cast<int>(static_cast<unsigned>(_state.RandomSeed) + 1);
    return std::exchange(_state.RandomSeed, next);
}

void JellyCell::ShowDivision(const GameField& field) const {
    Show(_view->DevideTo(field.Sockets().GetSocketView(*_state.ChosenSocketId)->GetCenter()));
}

void JellyCell::Show(Routine animation) const {
    ComponentOf(_view).StartCoroutine(std::move(animation));
}

Routine JellyCell::ExplodeByBomb(TimeBomb& bomb, GameField& field) {
    if (_view) WAIT(foundation::StartCoroutineGlobal(_view->ExplodeByBomb(bomb.BombView())));
    field.Remove(*this);
}

SceneObject* JellyCell::View() const {
    return ObjectOf(_view);
}

Ref<JellyCell> JellyCell::CopyWith(const Handle<IJellyView>& view) const {
    auto copy = MakeRef<JellyCell>(SocketId(), view, _state.RandomSeed);
    // Brings over the choice and the recovery flag, which the constructor does not take.
    copy->_state = _state;
    return copy;
}

Ref<ISocketResident> JellyCell::Clone() const {
    return CopyWith(nullptr);
}

void JellyCell::CloneIn(GameField& field, ICellViewFactory& factory) const {
    const auto view = factory.CreateJelly(field.Sockets().GetSocketView(SocketId()));
    const auto copy = CopyWith(view);
    field.Add(copy);

    if (!view) return;
    // The choice is tested first because a jelly that has chosen is also marked as recovering.
    if (_state.ChosenSocketId) copy->ShowDivision(field);
    else if (_state.IsRecovering) copy->Show(view->StartRecovery(/*noWait=*/false));
}

bool JellyCell::Equals(const ISocketResident& other) const {
    return ISocketResident::Equals(other) && _state == other.As<JellyCell>()->_state;
}

} // namespace ovelin::rules
