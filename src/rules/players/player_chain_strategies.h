#pragma once

#include "rules/players/player_chain.h"

namespace ovelin::rules {

/// A rule for whose turn comes next. The rules have no state, so one of each serves every game.
class IPlayerChainStrategy {
public:
    /// Moves `current` on, advances the field's counters, and tells whether the player there can
    /// act. Every player that it considers has its possible actions recomputed.
    virtual bool TryGetNextPlayer(GameField& field, PlayerChain::Node*& current) const = 0;

protected:
    ~IPlayerChainStrategy() = default;
};

/// The next player who can act. If there is none, the game is blocked, unless one of the others
/// sleeps: then the current player may go on.
class RegularPlayerChainStrategy final : public IPlayerChainStrategy {
public:
    static const RegularPlayerChainStrategy Instance;

    bool TryGetNextPlayer(GameField& field, PlayerChain::Node*& current) const override;
};

/// The next player who can act. If there is none, the current player may go on. A round begins
/// whenever the turn reaches or passes the first player.
class EnemiesPaintPlayerChainStrategy final : public IPlayerChainStrategy {
public:
    static const EnemiesPaintPlayerChainStrategy Instance;

    bool TryGetNextPlayer(GameField& field, PlayerChain::Node*& current) const override;
};

/// The next player who is awake. If that one cannot act, or all sleep, the game is blocked.
class FriendsPaintPlayerChainStrategy final : public IPlayerChainStrategy {
public:
    static const FriendsPaintPlayerChainStrategy Instance;

    bool TryGetNextPlayer(GameField& field, PlayerChain::Node*& current) const override;
};

} // namespace ovelin::rules
