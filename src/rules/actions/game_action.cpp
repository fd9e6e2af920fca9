/*
 * Answers each question about an action by passing it through `Visit` to the kind held in the
 * variant. What every kind offers is forwarded as it is. The source socket and the reproduction
 * flag exist for some kinds only, so the action concepts choose at compile time between the value
 * and nothing.
 */
#include "rules/actions/game_action.h"

namespace ovelin::rules {

// The search copies actions by the million, and hands them from one thread to another.
static_assert(std::is_trivially_copyable_v<GameAction>);

std::string_view GameAction::TypeName() const {
    return Visit([]<class Action>(const Action&) { return Action::TypeName; });
}

int GameAction::Priority() const {
    return Visit([](const auto& action) { return action.Priority(); });
}

int GameAction::TargetSocketId() const {
    return Visit([](const auto& action) { return action.TargetSocketId(); });
}

std::optional<int> GameAction::SourceSocketId() const {
    return Visit([]<class Action>(const Action& action) -> std::optional<int> {
        // The abilities have no `SourceSocketId`, so with a plain `if` this would not compile for
        // them.
        if constexpr (ICellSocketAction<Action>) return action.SourceSocketId();
        else return std::nullopt;
    });
}

std::optional<bool> GameAction::Reproduct() const {
    return Visit([]<class Action>(const Action& action) -> std::optional<bool> {
        if constexpr (IReproductAction<Action>) return action.Reproduct();
        else return std::nullopt;
    });
}

bool GameAction::SwitchPlayer() const {
    return Visit([](const auto& action) { return action.SwitchPlayer(); });
}

Routine GameAction::ExecuteIn(GameField& field, const IExecutor& executor) const {
    return Visit([&](const auto& action) { return action.ExecuteIn(field, executor); });
}

// The kind is not mixed in: a reproduction and a jump from 3 to 7 both hash to 1184, though they
// are unequal.
int GameAction::GetHashCode() const {
    return Visit([](const auto& action) { return action.GetHashCode(); });
}

} // namespace ovelin::rules
