/*
 * Counts a bomb down and carries out its blast. `Act` burns one turn and at zero waits for
 * `Explode`, which strikes the neighbours, takes the bomb off the field and then sets off the
 * bombs next to it. A blast from another bomb enters the same path, and the exploded flag ends a
 * chain that comes back. With no view, the same rules run without the animation.
 */
#include "rules/residents/time_bomb.h"

#include <vector>

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "foundation/async/multiple_enumerators.h"
#include "rules/field/game_field.h"
#include "rules/views/cell_view_factory.h"
#include "rules/views/view_component.h"

namespace ovelin::rules {

TimeBomb::TimeBomb(std::optional<int> playerId, int socketId, const Handle<IBombCellView>& view,
                   int movesBeforeExplosion)
    : IBombExplodable(ClassKind, socketId, playerId),
      _view(view),
      _movesBeforeExplosion(movesBeforeExplosion) {}

std::string TimeBomb::ToString() const {
    return fmt::format("{}; moves before explosion {}", TypeName(typeid(TimeBomb)),
                       _movesBeforeExplosion);
}

Routine TimeBomb::Act(GameField& field) {
    --_movesBeforeExplosion;
    if (_view) _view->Tick(_movesBeforeExplosion);
    // Tests for exactly 0: a fuse of 1 goes off on its first turn, while one that starts at 0
    // drops to -1 and passes the mark.
    if (_movesBeforeExplosion == 0) WAIT(Explode(field));
}

Routine TimeBomb::ExplodeByBomb(TimeBomb& /*bomb*/, GameField& field) {
    return Explode(field);
}

Routine TimeBomb::Explode(GameField& field) {
    // The flag is set before any wait. Two adjacent bombs find each other as victims, and without
    // it they would set each other off endlessly.
    if (std::exchange(_isExploded, true)) co_return;

    std::vector<Ref<TimeBomb>> triggeredBombs;
    std::vector<Routine> blasts;
    std::vector<Handle<SceneObject>> struckViews;
    for (const int nearId : field.Sockets().GetNearSocketIds(SocketId())) {
        ISocketResident* neighbour = field.TryGetResidentBySocket(nearId);
        IBombExplodable* victim = neighbour ? neighbour->AsBombExplodable() : nullptr;
        if (!victim) continue;

        // Collected for this bomb's animation alone, so they are skipped when it has no view.
        if (_view && victim->View()) struckViews.emplace_back(victim->View());
        // Other bombs are put off until this blast is over. Among three that all touch, the second
        // sets off the third before the first gets to it, so a `Ref` is held for a bomb that may
        // have left the field by then.
        if (auto* bomb = victim->As<TimeBomb>()) triggeredBombs.emplace_back(*bomb);
        else if (victim->TryClaimForBlast()) blasts.push_back(victim->ExplodeByBomb(*this, field));
    }
    if (_view) blasts.push_back(_view->Explode(std::move(struckViews)));

    // The bomb stays on the field until the combined blasts end, since they were given a reference
    // to it.
    WAIT(foundation::MultipleEnumerators::Combine(std::move(blasts)));
    field.Remove(*this);
    // Uses just locals and the field, because the removal may have dropped the last reference to
    // this bomb.
    for (const auto& bomb : triggeredBombs) WAIT(bomb->Explode(field));
}

SceneObject* TimeBomb::View() const {
    return ObjectOf(_view);
}

Ref<ISocketResident> TimeBomb::Clone() const {
    // The copy takes the turns that remain, not the initial fuse, and starts as not exploded.
    return MakeRef<TimeBomb>(PlayerId(), SocketId(), nullptr, _movesBeforeExplosion);
}

void TimeBomb::CloneIn(GameField& field, ICellViewFactory& factory) const {
    const auto view = factory.CreateBombCellView(field.Sockets().GetSocketView(SocketId()),
                                                 _movesBeforeExplosion);
    field.Add(MakeRef<TimeBomb>(PlayerId(), SocketId(), view, _movesBeforeExplosion));
}

bool TimeBomb::Equals(const ISocketResident& other) const {
    const auto* bomb = other.As<TimeBomb>();
    return ISocketResident::Equals(other) && _isExploded == bomb->_isExploded &&
           _movesBeforeExplosion == bomb->_movesBeforeExplosion;
}

} // namespace ovelin::rules
