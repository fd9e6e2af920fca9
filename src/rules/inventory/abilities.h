#pragma once

#include "engine/core/memory/pooled_vector.h"
#include "rules/actions/ability_actions.h"

namespace ovelin::rules {

/// A kind of ability. Abilities have no state, so one of each serves every slot and thread.
class IAbility {
public:
    virtual PooledVector<AbilityAction> GetAvalibleActions(const GameField& field,
                                                           bool switchPlayer,
                                                           int lifetime) const = 0;

protected:
    ~IAbility() = default;
};

/// Drops a bomb on any free socket.
class SpawnBombAbility final : public IAbility {
public:
    static const SpawnBombAbility Instance;

    PooledVector<AbilityAction> GetAvalibleActions(const GameField& field, bool switchPlayer,
                                                   int lifetime) const override;
};

/// Freezes any free socket.
class BlockSocketAbility final : public IAbility {
public:
    static const BlockSocketAbility Instance;

    PooledVector<AbilityAction> GetAvalibleActions(const GameField& field, bool switchPlayer,
                                                   int lifetime) const override;
};

} // namespace ovelin::rules
