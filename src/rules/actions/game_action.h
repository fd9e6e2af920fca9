#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "rules/actions/ability_actions.h"
#include "rules/actions/cell_actions.h"
#include "rules/actions/move_through_teleport_action.h"

namespace ovelin::rules {

/// An action of any kind, held by value. Actions of different kinds are never equal.
class GameAction {
public:
    using Kinds = std::variant<ReproductAction, MoveAction, MoveThroughTeleportAction,
                               UseAbilityFromInventoryAction, SpawnBombAction, BlockSocketAction>;

    // NOLINTBEGIN(google-explicit-constructor): each kind of action is an action.
    template <class Action>
    requires std::is_constructible_v<Kinds, std::in_place_type_t<Action>> GameAction(
        const Action& action)
        : _action(std::in_place_type<Action>, action) {
        static_assert(IGameAction<Action>);
    }
    // NOLINTEND(google-explicit-constructor)

    /// Null for an action of another kind.
    template <IGameAction Action>
    const Action* As() const {
        return std::get_if<Action>(&_action);
    }
    template <IGameAction Action>
    bool Is() const {
        return std::holds_alternative<Action>(_action);
    }
    /// Calls `visit` with the action as its own kind.
    template <class Visitor>
    decltype(auto) Visit(Visitor visit) const {
        return std::visit(visit, _action);
    }

    /// The bare name of its class, as recorded solutions have it.
    std::string_view TypeName() const;
    int Priority() const;
    int TargetSocketId() const;
    /// The socket of the cell that acts; nothing for an ability.
    std::optional<int> SourceSocketId() const;
    /// Whether the cell that acts stays where it is; nothing for a jump or an ability.
    std::optional<bool> Reproduct() const;
    /// Whether it ends the player's turn.
    bool SwitchPlayer() const;

    /// Changes the field and nothing more; `IGame::PerformAction` plays the whole turn.
    Routine ExecuteIn(GameField& field, const IExecutor& executor) const;

    bool operator==(const GameAction&) const = default;
    int GetHashCode() const;

private:
    Kinds _action;
};

} // namespace ovelin::rules
