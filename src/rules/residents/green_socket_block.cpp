/*
 * Counts a frozen socket down by one on each Act and removes the block when the count reaches
 * zero, with or without a view to show it.
 */
#include "rules/residents/green_socket_block.h"

#include "rules/field/game_field.h"
#include "rules/views/cell_view_factory.h"
#include "rules/views/view_component.h"

namespace ovelin::rules {

Routine GreenSocketBlock::Act(GameField& field) {
    // From 2, the first call leaves 1 and melts, and the second reaches 0 and breaks. From 0 it
    // goes to -1, away from zero.
    if (--_lifetime != 0) {
        if (_view) WAIT(_view->Melt(_lifetime));
        co_return;
    }
    // Marked before the wait, so jellies see the socket as thawing however long the break takes.
    field.MarkThawing(SocketId());
    if (_view) WAIT(_view->Break());
    field.Remove(*this);
}

SceneObject* GreenSocketBlock::View() const {
    return ObjectOf(_view);
}

Ref<ISocketResident> GreenSocketBlock::Clone() const {
    return MakeRef<GreenSocketBlock>(SocketId(), PlayerId(), _lifetime, nullptr);
}

void GreenSocketBlock::CloneIn(GameField& field, ICellViewFactory& factory) const {
    const auto view =
        factory.CreateSocketFreezingView(field.Sockets().GetSocketView(SocketId()), _lifetime);
    field.Add(MakeRef<GreenSocketBlock>(SocketId(), PlayerId(), _lifetime, view));
}

bool GreenSocketBlock::Equals(const ISocketResident& other) const {
    return ISocketResident::Equals(other) && _lifetime == other.As<GreenSocketBlock>()->_lifetime;
}

} // namespace ovelin::rules
