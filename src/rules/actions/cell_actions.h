#pragma once

#include "rules/actions/action_basics.h"

namespace ovelin::rules {

/// What a cell's own two moves have in common.
class CellAction {
public:
    CellAction() = default;
    CellAction(int sourceSocketId, int targetSocketId)
        : _sourceSocketId(sourceSocketId), _targetSocketId(targetSocketId) {}

    int SourceSocketId() const { return _sourceSocketId; }
    int TargetSocketId() const { return _targetSocketId; }
    bool SwitchPlayer() const { return true; }
    int GetHashCode() const { return CombineHashCodes({_sourceSocketId, _targetSocketId}); }
    void Fields(FieldList& fields);
    bool operator==(const CellAction&) const = default;

private:
    int _sourceSocketId = 0;
    int _targetSocketId = 0;
};

/// A cell stays where it is and puts a new cell into a neighbouring socket.
class ReproductAction final : public CellAction {
public:
    static constexpr std::string_view TypeName = "ReproductAction";
    using CellAction::CellAction;

    int Priority() const { return ActionPriority::Reproduction; }
    bool Reproduct() const { return true; }
    Routine ExecuteIn(GameField& field, const IExecutor& executor) const;
    bool operator==(const ReproductAction&) const = default;
};

/// A cell jumps to a socket at distance 2.
class MoveAction final : public CellAction {
public:
    static constexpr std::string_view TypeName = "MoveAction";
    using CellAction::CellAction;

    int Priority() const { return ActionPriority::Jump; }
    Routine ExecuteIn(GameField& field, const IExecutor& executor) const;
    bool operator==(const MoveAction&) const = default;
};

} // namespace ovelin::rules
