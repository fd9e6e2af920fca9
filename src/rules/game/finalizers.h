#pragma once

#include "rules/actions/action_basics.h"
#include "rules/level/specified_sockets.h"

namespace ovelin::rules {

/// What happens to the board when nobody can act. A finalizer keeps nothing of any game, so one
/// serves a live game and its clones on every thread.
class IGameFinalizer {
public:
    virtual ~IGameFinalizer() = default;

    virtual Routine FinishGame(GameField& field, const IExecutor& executor) const = 0;
    virtual Routine FinishClone(GameField& field) const = 0;
};

/// Leaves the board as it is.
class EmptyFinilizer final : public IGameFinalizer {
public:
    Routine FinishGame(GameField&, const IExecutor&) const override { return {}; }
    Routine FinishClone(GameField&) const override { return {}; }
};

/// Gives every free socket to the current player.
class AllSocketsFinalizer final : public IGameFinalizer {
public:
    Routine FinishGame(GameField& field, const IExecutor& executor) const override;
    Routine FinishClone(GameField& field) const override;
};

/// Lets the current player's cells fill that player's target sockets, step by step, as far as they
/// can. It leaves clones alone.
class SpecifiedSocketsFinilizer final : public IGameFinalizer {
public:
    explicit SpecifiedSocketsFinilizer(SpecifiedSockets specifiedSockets)
        : _specifiedSockets(std::move(specifiedSockets)) {}

    Routine FinishGame(GameField& field, const IExecutor& executor) const override;
    Routine FinishClone(GameField&) const override { return {}; }

private:
    SpecifiedSockets _specifiedSockets;
};

} // namespace ovelin::rules
