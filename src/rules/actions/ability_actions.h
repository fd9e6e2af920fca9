#pragma once

#include <variant>

#include "rules/actions/action_basics.h"

namespace ovelin::rules {

/// What the abilities have in common: each puts something short-lived on a free socket.
class PlacingAction {
public:
    PlacingAction() = default;
    PlacingAction(int targetSocketId, bool switchPlayer, int lifetime)
        : _targetSocketId(targetSocketId), _lifetime(lifetime), _switchPlayer(switchPlayer) {}

    int TargetSocketId() const { return _targetSocketId; }
    int Lifetime() const { return _lifetime; }
    bool SwitchPlayer() const { return _switchPlayer; }
    int Priority() const { return ActionPriority::Ability; }
    int GetHashCode() const {
        return CombineHashCodes({_switchPlayer ? 1 : 0, _lifetime, _targetSocketId});
    }
    void Fields(FieldList& fields);
    bool operator==(const PlacingAction&) const = default;

private:
    int _targetSocketId = 0;
    int _lifetime = 0;
    bool _switchPlayer = false;
};

/// The current player drops a bomb, whose fuse is the lifetime.
class SpawnBombAction final : public PlacingAction {
public:
    static constexpr std::string_view TypeName = "SpawnBombAction";
    using PlacingAction::PlacingAction;

    Routine ExecuteIn(GameField& field, const IExecutor& executor) const;
    bool operator==(const SpawnBombAction&) const = default;
};

/// The current player freezes a socket.
class BlockSocketAction final : public PlacingAction {
public:
    static constexpr std::string_view TypeName = "BlockSocketAction";
    using PlacingAction::PlacingAction;

    Routine ExecuteIn(GameField& field, const IExecutor& executor) const;
    bool operator==(const BlockSocketAction&) const = default;
};

using AbilityAction = std::variant<SpawnBombAction, BlockSocketAction>;

/// An ability's action, paid for with one use of a slot of the current player's inventory.
class UseAbilityFromInventoryAction {
public:
    static constexpr std::string_view TypeName = "UseAbilityFromInventoryAction";

    UseAbilityFromInventoryAction() = default;
    UseAbilityFromInventoryAction(int slotId, int targetSocketId, AbilityAction wrappedAction)
        : _targetSocketId(targetSocketId), _slotId(slotId), _wrappedAction(wrappedAction) {}

    int SlotId() const { return _slotId; }
    int TargetSocketId() const { return _targetSocketId; }
    const AbilityAction& WrappedAction() const { return _wrappedAction; }
    int Priority() const { return ActionPriority::Ability; }
    bool SwitchPlayer() const {
        return std::visit([](const auto& action) { return action.SwitchPlayer(); }, _wrappedAction);
    }

    /// Spends the use within this call.
    Routine ExecuteIn(GameField& field, const IExecutor& executor) const;

    /// Compares the slot and the socket, from which the wrapped action follows.
    bool operator==(const UseAbilityFromInventoryAction& other) const {
        return _targetSocketId == other._targetSocketId && _slotId == other._slotId;
    }
    int GetHashCode() const { return CombineHashCodes({_targetSocketId, _slotId}); }
    /// Leaves out the wrapped action, which has to travel under its own type name.
    void Fields(FieldList& fields);

private:
    int _targetSocketId = 0;
    int _slotId = 0;
    AbilityAction _wrappedAction;
};

} // namespace ovelin::rules
