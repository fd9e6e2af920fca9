/*
 * Lets the two kinds of obstacle be shown, copied and, for SocketBlock alone, blown up. Neither
 * has state beyond its socket and view, so a copy is built from the socket id and either null or a
 * new view.
 */
#include "rules/residents/socket_blocks.h"

#include "foundation/async/global_runner.h"
#include "rules/field/game_field.h"
#include "rules/residents/time_bomb.h"
#include "rules/views/cell_view_factory.h"
#include "rules/views/view_component.h"

namespace ovelin::rules {

Routine SocketBlock::ExplodeByBomb(TimeBomb& bomb, GameField& field) {
    // The block stays on the field, and its socket stays taken, until the explosion has been
    // shown. Without a view it is removed at once.
    if (_view) WAIT(foundation::StartCoroutineGlobal(_view->ExplodeByBomb(bomb.BombView())));
    field.Remove(*this);
}

SceneObject* SocketBlock::View() const {
    return ObjectOf(_view);
}

Ref<ISocketResident> SocketBlock::Clone() const {
    return MakeRef<SocketBlock>(SocketId(), nullptr);
}

void SocketBlock::CloneIn(GameField& field, ICellViewFactory& factory) const {
    const auto view = factory.CreateSocketBlockView(field.Sockets().GetSocketView(SocketId()));
    // The view is made for the socket of the receiving field, not for the one this block stands
    // in.
    field.Add(MakeRef<SocketBlock>(SocketId(), view));
}

SceneObject* BombResistantSocketBlock::View() const {
    return ObjectOf(_view);
}

Ref<ISocketResident> BombResistantSocketBlock::Clone() const {
    return MakeRef<BombResistantSocketBlock>(SocketId(), nullptr);
}

void BombResistantSocketBlock::CloneIn(GameField& field, ICellViewFactory& factory) const {
    const auto view =
        factory.CreateBombResistantSocketBlockView(field.Sockets().GetSocketView(SocketId()));
    field.Add(MakeRef<BombResistantSocketBlock>(SocketId(), view));
}

} // namespace ovelin::rules
