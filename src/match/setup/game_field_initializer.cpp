/*
 * Fills a field in one of two ways: from the editors on the scene's sockets, or by cloning the
 * residents of another field. From the scene, the playable sockets are found once, then obstacles
 * are placed on them, then the players' cells, and last the target sockets are marked. Residents
 * know their sockets by id and take their views from the field's factory, so the same steps serve
 * a field with views and one without.
 */
#include "match/setup/game_field_initializer.h"

#include "board/editors/socket_editors.h"
#include "board/editors/socket_with_teleport.h"
#include "board/sockets/socket_view.h"
#include "engine/scene/scenes.h"
#include "foundation/async/global_runner.h"
#include "foundation/helpers/object_helpers.h"
#include "rules/game/field_restoring.h"
#include "rules/residents/basic_cell.h"
#include "rules/residents/green_socket_block.h"
#include "rules/residents/jelly_cell.h"
#include "rules/residents/socket_blocks.h"
#include "rules/residents/teleport_socket_effect.h"
#include "rules/residents/time_bomb.h"
#include "rules/views/cell_view_factory.h"

namespace ovelin::match {
namespace {

using namespace board;
using namespace rules;
using foundation::GetComponentAnywhere;

/// Adds what `make(socket, editor)` gives for every socket that has such an editor.
template <class Editor, class Make>
void Place(GameField& field, std::span<SocketView* const> sockets, Make make) {
    for (SocketView* socket : sockets) {
        // A socket without this editor is passed over. One that carries editors of several kinds
        // gets a resident from the call for each kind.
        if (const auto* editor = GetComponentAnywhere<Editor>(*socket))
            field.Add(make(socket, *editor));
    }
}

// Either editor can claim the socket for a player, and both may do so together. The owner is
// matched by the exact name, because that is what the editors hold.
bool IsSocketWithOvelin(const SocketView& socket, const std::string& playerName) {
    const auto* awake = GetComponentAnywhere<SocketWithOvelin>(socket);
    const auto* asleep = GetComponentAnywhere<SocketWithSleepOvelin>(socket);
    return (awake && awake->PlayerName == playerName) ||
           (asleep && asleep->PlayerName == playerName);
}

// The sleeping editor is enough by its presence, while the other one counts only with its flag
// set. Names are not compared, so the answer has a meaning only for a socket that
// IsSocketWithOvelin has accepted for the player.
bool BeginsAsleep(const SocketView& socket) {
    const auto* cell = GetComponentAnywhere<SocketWithOvelin>(socket);
    return (cell && cell->IsSleeping) || GetComponentAnywhere<SocketWithSleepOvelin>(socket);
}

} // namespace

GameFieldInitializer::GameFieldInitializer(const Scenes& scenes,
                                           const foundation::IExecutor& executor, GameField& field,
                                           PlayerDataProvider players,
                                           CreateTargetSocket createTargetSocket)
    : _scenes(scenes),
      _executor(executor),
      _field(field),
      _players(std::move(players)),
      _createTargetSocket(std::move(createTargetSocket)) {}

void GameFieldInitializer::CreateFromScene(bool withAppearAnimation) {
    const SocketViews sockets = FindPlayableSockets();
    CreateObstacles(sockets);
    CreateOvelins(sockets, withAppearAnimation);
    // An empty std::function throws when it is called, so the targets are skipped without one.
    if (!_createTargetSocket) return;
    for (SocketToOccupy* target : _scenes.FindComponents<SocketToOccupy>())
        _createTargetSocket(*target);
}

void GameFieldInitializer::CreateFromField(const GameField& source) {
    // Each resident copies itself, with this field's view factory and not the source's, so the two
    // fields need not show their cells in the same way.
    for (const ISocketResident* resident : source.GetAllResidents())
        resident->CloneIn(*_field, _field->CellViewFactory());
    RestoreTurn(*_field, source);
}

/// From the scene, since the graph of a game without views knows its sockets by id alone.
GameFieldInitializer::SocketViews GameFieldInitializer::FindPlayableSockets() const {
    SocketViews sockets = _scenes.FindComponents<SocketView>();
    // Holes are dropped before anything is placed, so an editor left on a hole has no effect on
    // obstacles or cells.
    std::erase_if(sockets, [](const SocketView* socket) { return socket->IsHole(); });
    return sockets;
}

void GameFieldInitializer::CreateObstacles(const SocketViews& sockets) {
    GameField& field = *_field;
    ICellViewFactory& views = field.CellViewFactory();
    constexpr auto nobody = std::nullopt;

    Place<SocketWithTeleport>(field, sockets, [&](SocketView* socket, const auto& teleport) {
        const auto view = views.CreateTeleportView(socket, teleport.Group);
        return MakeRef<TeleportSocketEffect>(nobody, socket->SocketId, view, teleport.Group);
    });
    // Linking waits until every teleport is in the field, since the partner of the first one may
    // be the last to be placed.
    LinkTeleportsByGroup(field);

    Place<SocketWithFreezing>(field, sockets, [&](SocketView* socket, const auto& frost) {
        // The view and the resident start from the same lifetime, so the number shown agrees with
        // the one that is counted. The bomb below follows the same rule.
        const auto view = views.CreateSocketFreezingView(socket, frost.Lifetime);
        return MakeRef<GreenSocketBlock>(socket->SocketId, nobody, frost.Lifetime, view);
    });
    Place<SocketWithBlock>(field, sockets, [&](SocketView* socket, const auto&) {
        return MakeRef<SocketBlock>(socket->SocketId, views.CreateSocketBlockView(socket));
    });
    Place<SocketWithBombResistantBlock>(field, sockets, [&](SocketView* socket, const auto&) {
        const auto view = views.CreateBombResistantSocketBlockView(socket);
        return MakeRef<BombResistantSocketBlock>(socket->SocketId, view);
    });
    Place<SocketWithBomb>(field, sockets, [&](SocketView* socket, const auto& bomb) {
        const auto view = views.CreateBombCellView(socket, bomb.MovesBeforeExplosion);
        return MakeRef<TimeBomb>(nobody, socket->SocketId, view, bomb.MovesBeforeExplosion);
    });
    Place<SocketWithJelly>(field, sockets, [&](SocketView* socket, const auto& jelly) {
        return MakeRef<JellyCell>(socket->SocketId, views.CreateJelly(socket), jelly.RandomSeed);
    });
}

void GameFieldInitializer::CreateOvelins(const SocketViews& sockets, bool withAppearAnimation) {
    std::vector<Routine> appearances;
    // One player's cells are all created before the next player's, whatever the order of their
    // sockets on the board.
    for (const auto& [playerId, player] : _players.PlayerDatasById()) {
        for (const SocketView* socket : sockets) {
            if (!IsSocketWithOvelin(*socket, player.Name)) continue;

            // A player whose data says asleep begins with all cells asleep, whatever the editors
            // say. Otherwise each socket decides for its own cell.
            const bool isSleeping = player.IsSleeping || BeginsAsleep(*socket);
            const BasicCell& cell = _field->CellViewFactory().CreateCellWithViewInGameField(
                *_field, socket->SocketId, playerId, isSleeping, withAppearAnimation);
            // In a field without views the cell has no view, and there is nothing to animate.
            if (withAppearAnimation && cell.CellView())
                appearances.push_back(cell.CellView()->Appear(isSleeping));
        }
    }
    // The appearances of all players are gathered first and run as one routine, so the cells come
    // up together and not one after another.
    if (!appearances.empty()) foundation::StartCoroutineGlobal(_executor.WhenAll(appearances));
}

} // namespace ovelin::match
