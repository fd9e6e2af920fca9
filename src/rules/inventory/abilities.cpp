/*
 * Lists what an ability can do on a field: one action for each free socket, all with the same turn
 * flag and lifetime. Both abilities go through one template and differ only in the action class
 * they give it.
 */
#include "rules/inventory/abilities.h"

#include "rules/field/game_field.h"

namespace ovelin::rules {

namespace {

// The action class must be constructible from a socket id, the flag and the lifetime, in that
// order.
template <class Action>
PooledVector<AbilityAction> OnEveryFreeSocket(const GameField& field, bool switchPlayer,
                                              int lifetime) {
    // Four free sockets give four actions in the same order, and a full board gives an empty list.
    const PooledVector<int> freeIds = field.GetFreeSocketIds();
    PooledVector<AbilityAction> actions;
    actions.reserve(freeIds.size());
    for (const int socketId : freeIds)
        actions.emplace_back(Action(socketId, switchPlayer, lifetime));
    return actions;
}

} // namespace

// Initialised at compile time, so other static objects may use the instances during their own
// start-up.
constinit const SpawnBombAbility SpawnBombAbility::Instance;
constinit const BlockSocketAbility BlockSocketAbility::Instance;

PooledVector<AbilityAction> SpawnBombAbility::GetAvalibleActions(const GameField& field,
                                                                 bool switchPlayer,
                                                                 int lifetime) const {
    return OnEveryFreeSocket<SpawnBombAction>(field, switchPlayer, lifetime);
}

PooledVector<AbilityAction> BlockSocketAbility::GetAvalibleActions(const GameField& field,
                                                                   bool switchPlayer,
                                                                   int lifetime) const {
    return OnEveryFreeSocket<BlockSocketAction>(field, switchPlayer, lifetime);
}

} // namespace ovelin::rules
