/*
 * Turns the loaded level into a game of its own: reads the socket layouts, detaches them from
 * their views, fills the field from the scene's editors and works out the current player's moves.
 */
#include "match/setup/viewless_game.h"

#include "board/sockets/socket_layouts.h"
#include "engine/scene/world.h"
#include "match/match_root.h"
#include "match/setup/game_field_initializer.h"

namespace ovelin::match {

rules::GameSetup CreateViewlessGame(const MatchRoot& level) {
    const Scenes& scenes = level.GetWorld().GetScenes();
    std::vector<rules::SocketLayout> sockets = board::ReadSocketLayouts(scenes);
    // Cleared before the setup is built, so the game gets no pointers to the scene's views.
    for (rules::SocketLayout& socket : sockets) socket.View = nullptr;

    const auto& executor = foundation::DefaultExecutor::Instance;
    rules::GameSetup setup(level.SelectedVariant, sockets, executor);
    rules::GameField& field = *setup.Field;
    GameFieldInitializer(scenes, executor, field, setup.Players)
        .CreateFromScene(/*withAppearAnimation=*/false);
    // Comes after the filling, because the moves depend on the cells in the field.
    field.CurrentPlayer().InvalidatePossibleActions(field, /*withoutDuplicates=*/true);
    return setup;
}

} // namespace ovelin::match
