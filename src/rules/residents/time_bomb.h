#pragma once

#include <optional>
#include <string>

#include "rules/residents/socket_resident.h"
#include "rules/views/resident_views.h"

namespace ovelin::rules {

/// A resident that counts completed turns down, then clears the sockets around it.
/// Bombs that it reaches go off after it, depth first, each once.
class TimeBomb final : public IBombExplodable, public IIndependentCell {
public:
    static constexpr ResidentKind ClassKind = ResidentKind::TimeBomb;

    /// A bomb whose fuse is less than 1 goes off only in a chain.
    TimeBomb(std::optional<int> playerId, int socketId, const Handle<IBombCellView>& view,
             int movesBeforeExplosion);

    const Handle<IBombCellView>& BombView() const { return _view; }
    int MovesBeforeExplosion() const { return _movesBeforeExplosion; }
    std::string ToString() const;

    IIndependentCell* AsIndependentCell() override { return this; }
    Phase ActingPhase() const override { return Phase::Bombs; }
    /// Burns the fuse by one turn, and explodes when it runs out.
    Routine Act(GameField& field) override;

    Routine ExplodeByBomb(TimeBomb& bomb, GameField& field) override;
    SceneObject* View() const override;
    Ref<ISocketResident> Clone() const override;
    void CloneIn(GameField& field, ICellViewFactory& factory) const override;
    bool Equals(const ISocketResident& other) const override;

private:
    Routine Explode(GameField& field);

    Handle<IBombCellView> _view;
    int _movesBeforeExplosion;
    bool _isExploded = false;
};

} // namespace ovelin::rules
