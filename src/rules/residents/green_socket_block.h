#pragma once

#include <optional>

#include "rules/residents/socket_resident.h"
#include "rules/views/resident_views.h"

namespace ovelin::rules {

/// A frozen socket, which thaws after a number of completed turns. Bombs do nothing to it.
class GreenSocketBlock final : public ISocketResident, public IIndependentCell {
public:
    static constexpr ResidentKind ClassKind = ResidentKind::GreenSocketBlock;

    /// With a lifetime of less than 1 it never thaws.
    GreenSocketBlock(int socketId, std::optional<int> playerId, int lifetime,
                     const Handle<ISocketFreezingView>& view)
        : ISocketResident(ClassKind, socketId, playerId), _view(view), _lifetime(lifetime) {}

    int Lifetime() const { return _lifetime; }

    IIndependentCell* AsIndependentCell() override { return this; }
    Routine Act(GameField& field) override;

    SceneObject* View() const override;
    Ref<ISocketResident> Clone() const override;
    void CloneIn(GameField& field, ICellViewFactory& factory) const override;
    bool Equals(const ISocketResident& other) const override;

private:
    Handle<ISocketFreezingView> _view;
    int _lifetime;
};

} // namespace ovelin::rules
