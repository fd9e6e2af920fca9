#pragma once

#include <optional>
#include <span>

#include "rules/level/level_enums.h"
#include "rules/residents/socket_resident.h"
#include "rules/views/resident_views.h"

namespace ovelin::rules {

/// A teleport. A cell next to it may reproduce through it, and a cell a jump away may move through
/// it, into any socket next to a linked teleport. It never changes or leaves the field.
class TeleportSocketEffect final : public ISocketResident, public IMoveModifier {
public:
    static constexpr ResidentKind ClassKind = ResidentKind::TeleportSocketEffect;

    TeleportSocketEffect(std::optional<int> playerId, int socketId,
                         const Handle<ITeleportSocketView>& view, TeleportGroup group)
        : ISocketResident(ClassKind, socketId, playerId), _view(view), _group(group) {}

    const Handle<ITeleportSocketView>& TeleportView() const { return _view; }
    TeleportGroup Group() const { return _group; }

    /// Links one way only.
    void LinkTo(const TeleportSocketEffect& teleport) { _linkedIds.push_back(teleport.SocketId()); }
    std::span<const int> LinkedTeleportSocketIds() const { return _linkedIds; }

    IMoveModifier* AsMoveModifier() override { return this; }
    ActionList GetPossibleActions(const GameField& field, int sourceSocketId) const override;

    SceneObject* View() const override;
    Ref<ISocketResident> Clone() const override;
    void CloneIn(GameField& field, ICellViewFactory& factory) const override;
    /// The links are not compared.
    bool Equals(const ISocketResident& other) const override;

private:
    Ref<TeleportSocketEffect> CopyWith(const Handle<ITeleportSocketView>& view) const;

    Handle<ITeleportSocketView> _view;
    TeleportGroup _group;
    PooledVector<int> _linkedIds;
};

/// Links every teleport of a field to the others of its group, in the order they were added.
void LinkTeleportsByGroup(GameField& field);

/// Holds one teleport while its partner is being looked for.
class TeleportRegister {
public:
    /// Throws `InvalidOperationError` when it holds one already.
    void RememberOne(Ref<TeleportSocketEffect> teleportCell);
    bool HasOne() const { return static_cast<bool>(_teleportCell); }
    const Ref<TeleportSocketEffect>& Recall() const { return _teleportCell; }
    void Reset() { _teleportCell = nullptr; }

private:
    Ref<TeleportSocketEffect> _teleportCell;
};

} // namespace ovelin::rules
