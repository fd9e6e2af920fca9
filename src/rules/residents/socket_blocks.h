/*
 * Declares two neutral obstacles that differ in their base class: SocketBlock derives from
 * IBombExplodable, so a blast can claim and remove it, while BombResistantSocketBlock derives
 * directly from ISocketResident and answers null when asked for its explodable side. Neither
 * overrides Equals, since kind, socket and player say all there is to compare.
 */
#pragma once

#include "rules/residents/socket_resident.h"
#include "rules/views/resident_views.h"

namespace ovelin::rules {

/// An obstacle that stays until a bomb clears it.
class SocketBlock final : public IBombExplodable {
public:
    static constexpr ResidentKind ClassKind = ResidentKind::SocketBlock;

    SocketBlock(int socketId, const Handle<ISocketBlockView>& view)
        : IBombExplodable(ClassKind, socketId, std::nullopt), _view(view) {}

    Routine ExplodeByBomb(TimeBomb& bomb, GameField& field) override;
    SceneObject* View() const override;
    Ref<ISocketResident> Clone() const override;
    void CloneIn(GameField& field, ICellViewFactory& factory) const override;

private:
    Handle<ISocketBlockView> _view;
};

/// An obstacle that stays for good.
class BombResistantSocketBlock final : public ISocketResident {
public:
    // Must differ from the kind of SocketBlock, because As casts on this value alone.
    static constexpr ResidentKind ClassKind = ResidentKind::BombResistantSocketBlock;

    BombResistantSocketBlock(int socketId, const Handle<IBombResistantSocketBlockView>& view)
        : ISocketResident(ClassKind, socketId, std::nullopt), _view(view) {}

    SceneObject* View() const override;
    Ref<ISocketResident> Clone() const override;
    void CloneIn(GameField& field, ICellViewFactory& factory) const override;

private:
    Handle<IBombResistantSocketBlockView> _view;
};

} // namespace ovelin::rules
