#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "foundation/async/executor.h"

namespace ovelin::engine {
class FieldList;
}

namespace ovelin::rules {

class GameField;
using foundation::IExecutor;

/// What every kind of action offers. Actions are small values that name sockets by id, so one
/// that was found on a clone, or came from a peer, can be performed on any field of the level.
template <class T>
concept IGameAction = std::regular<T> &&
    requires(const T& action, GameField& field, const IExecutor& executor) {
    { T::TypeName } -> std::convertible_to<std::string_view>;
    { action.Priority() } -> std::same_as<int>;
    { action.TargetSocketId() } -> std::same_as<int>;
    { action.SwitchPlayer() } -> std::same_as<bool>;
    { action.ExecuteIn(field, executor) } -> std::same_as<Routine>;
    { action.GetHashCode() } -> std::same_as<int>;
};

/// An action that starts from a living cell.
template <class T>
concept ICellSocketAction = IGameAction<T> && requires(const T& action) {
    { action.SourceSocketId() } -> std::same_as<int>;
};

/// An action that may leave its cell in place and make a new one.
template <class T>
concept IReproductAction = IGameAction<T> && requires(const T& action) {
    { action.Reproduct() } -> std::same_as<bool>;
};

/// Of one cell's actions into the same socket, only the one with the smallest priority is offered.
namespace ActionPriority {
constexpr int Ability = 0;
constexpr int Reproduction = 0;
constexpr int TeleportReproduction = 1;
constexpr int Jump = 2;
constexpr int TeleportMove = 3;
} // namespace ActionPriority

constexpr int CombineHashCodes(std::initializer_list<int> values) {
    constexpr std::uint32_t multiplier = 397;
    std::uint32_t hash = 0;
    for (const int value : values) hash = (hash * multiplier) ^ static_cast<std::uint32_t>(value);
    return static_cast<int>(hash);
}

} // namespace ovelin::rules
