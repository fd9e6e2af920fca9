/*
 * Offers moves through linked teleports and copies teleports from field to field. Links are kept
 * as socket ids rather than pointers, so a copy can take them over and look its exits up in
 * whichever field it is asked about. `LinkTeleportsByGroup` has to run after the teleports are
 * added, because it links those present at that moment, and a second run would list the same links
 * again.
 */
#include "rules/residents/teleport_socket_effect.h"

#include <vector>

#include "engine/core/error.h"
#include "rules/field/game_field.h"
#include "rules/views/cell_view_factory.h"
#include "rules/views/view_component.h"

namespace ovelin::rules {

ActionList TeleportSocketEffect::GetPossibleActions(const GameField& field,
                                                    int sourceSocketId) const {
    // Depends on the source and this entry alone, so one answer serves for all exits.
    const bool reproduct = field.Sockets().IsNearSocket(sourceSocketId, SocketId());
    ActionList actions;
    for (const int linkedId : _linkedIds) {
        const int exitId = field.RequireResident<TeleportSocketEffect>(linkedId).SocketId();
        for (const int targetId : field.Sockets().GetNearSocketIds(exitId)) {
            // If entry and exit are neighbours, the entry's own socket turns up among those near
            // the exit and must not become a target.
            if (targetId == SocketId() || targetId == exitId) continue;
            actions.emplace_back(
                MoveThroughTeleportAction(sourceSocketId, targetId, SocketId(), exitId, reproduct));
        }
    }
    return actions;
}

SceneObject* TeleportSocketEffect::View() const {
    return ObjectOf(_view);
}

Ref<TeleportSocketEffect> TeleportSocketEffect::CopyWith(
    const Handle<ITeleportSocketView>& view) const {
    auto copy = MakeRef<TeleportSocketEffect>(PlayerId(), SocketId(), view, _group);
    // The constructor starts with no links, so they are carried over by hand.
    copy->_linkedIds = _linkedIds;
    return copy;
}

Ref<ISocketResident> TeleportSocketEffect::Clone() const {
    return CopyWith(nullptr);
}

void TeleportSocketEffect::CloneIn(GameField& field, ICellViewFactory& factory) const {
    const auto& socket = field.Sockets().GetSocketView(SocketId());
    field.Add(CopyWith(factory.CreateTeleportView(socket, _group)));
}

bool TeleportSocketEffect::Equals(const ISocketResident& other) const {
    return ISocketResident::Equals(other) && _group == other.As<TeleportSocketEffect>()->_group;
}

void LinkTeleportsByGroup(GameField& field) {
    std::vector<TeleportSocketEffect*> teleports;
    for (ISocketResident* resident : field.GetAllResidents()) {
        if (auto* teleport = resident->As<TeleportSocketEffect>()) teleports.push_back(teleport);
    }
    for (TeleportSocketEffect* entry : teleports) {
        for (const TeleportSocketEffect* exit : teleports) {
            // Visits each ordered pair, so one-way links end up going both ways: of A, B and C in
            // one group, A gets B and C, B gets A and C, and C gets A and B.
            if (exit != entry && exit->Group() == entry->Group()) entry->LinkTo(*exit);
        }
    }
}

void TeleportRegister::RememberOne(Ref<TeleportSocketEffect> teleportCell) {
    // Refuses to replace a teleport that still waits for its partner; call `Reset` first.
    if (HasOne()) throw InvalidOperationError("The register holds a teleport already");
    _teleportCell = std::move(teleportCell);
}

} // namespace ovelin::rules
