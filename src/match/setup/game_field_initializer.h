#pragma once

#include <functional>
#include <vector>

#include "foundation/async/executor.h"
#include "rules/field/game_field.h"
#include "rules/level/player_data_provider.h"

namespace ovelin::board {
class SocketToOccupy;
class SocketView;
} // namespace ovelin::board
namespace ovelin::engine {
class Scenes;
}

namespace ovelin::match {

/// Fills the empty field of a new game. The residents get their views from the field's factory.
class GameFieldInitializer {
public:
    using CreateTargetSocket = std::function<void(board::SocketToOccupy&)>;

    /// Without `createTargetSocket` the targets stay unmarked.
    GameFieldInitializer(const Scenes& scenes, const foundation::IExecutor& executor,
                         rules::GameField& field, rules::PlayerDataProvider players,
                         CreateTargetSocket createTargetSocket = {});

    /// Places what the editors on the scene's sockets say, and marks the target sockets.
    /// Nothing waits for the cells to appear.
    void CreateFromScene(bool withAppearAnimation);
    /// Copies a field of the same level, with its turn, inventories and counters.
    void CreateFromField(const rules::GameField& source);

private:
    using SocketViews = std::vector<board::SocketView*>;

    SocketViews FindPlayableSockets() const;
    void CreateObstacles(const SocketViews& sockets);
    void CreateOvelins(const SocketViews& sockets, bool withAppearAnimation);

    const Scenes& _scenes;
    const foundation::IExecutor& _executor;
    Ref<rules::GameField> _field;
    rules::PlayerDataProvider _players;
    CreateTargetSocket _createTargetSocket;
};

} // namespace ovelin::match
