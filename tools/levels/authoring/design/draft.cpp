/*
 * Makes a parsed sketch into a live scene and derives from it what the level needs. The
 * constructor loads a bare scene, links the sockets that touch, turns the marks into editors on
 * the sockets and casts the players from those editors. From then on the editors are the truth:
 * marks are read back from them, and after a change the players have to be cast again. Sockets are
 * matched with the sketch by index throughout.
 */
#include "levels/authoring/design/draft.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/editors/nearby_socket_adder.h"
#include "levels/authoring/design/marks.h"
#include "levels/authoring/design/scene_text.h"

namespace ovelin::levels {
namespace {

using namespace board;
using namespace rules;

// Outlines that come as close as the first touch, and beyond the second they plainly do not.
constexpr float TouchingGap = 0.2f;
// With a gap of 0.1 two sockets are linked, with 0.5 they are not, and with 0.3 the sketch is
// refused.
constexpr float PlainGap = 0.36f;

template <class Editor>
bool Has(const SocketView& socket, const std::string& playerName) {
    const auto* editor = socket.Object().GetComponent<Editor>();
    return editor && editor->PlayerName == playerName;
}

/// Nothing for a player without cells or targets.
std::optional<PlayerData> Cast(const std::vector<SocketView*>& sockets, const std::string& name,
                               CellType cellType) {
    // A player counts as asleep until a waking cell of his is found. One with sleeping cells
    // alone, or with targets alone, is cast and stays asleep.
    PlayerData player{.CellType = cellType, .Name = name, .IsSleeping = true};
    bool hasCell = false;
    for (const SocketView* socket : sockets) {
        if (Has<SocketWithOvelin>(*socket, name)) player.IsSleeping = false;
        hasCell |= !player.IsSleeping || Has<SocketWithSleepOvelin>(*socket, name);
        if (Has<SocketToOccupy>(*socket, name)) player.SocketsToOccupy.push_back(socket->SocketId);
    }
    if (!hasCell && player.SocketsToOccupy.empty()) return std::nullopt;
    return player;
}

} // namespace

Draft::Draft(Workbench& bench, Sketch sketch, int chapter)
    : _scenes(bench.GetScenes()),
      _sketch(std::move(sketch)),
      _chapter(chapter),
      _pebbles(ShapePebbles(_sketch)) {
    bench.Load("Draft.scene", BareSceneText(_chapter, _sketch, _pebbles));
    _level = _scenes.FindComponent<match::MatchRoot>();
    // The constructor relies on these coming in the order of the sketch's sockets, since it pairs
    // both by index.
    _sockets = _scenes.FindComponents<SocketView>();
    Connect();

    for (std::size_t i = 0; i < _sockets.size(); ++i) {
        // Lower-case marks are the targets, and a socket may have one at most.
        if (std::ranges::count_if(_sketch.Sockets[i].Marks, islower) > 1)
            throw DataError(fmt::format("socket {} has two targets", _sockets[i]->SocketId));
        // `MakeEditors` returns a function, and the second pair of parentheses runs it.
        for (const PrototypeBuilder& mark : ReadMarks(_sketch.Sockets[i].Marks))
            mark.MakeEditors(_sockets[i]->Object())();
    }
    // Has to come last, because it reads the editors made just above.
    CastPlayers();
}

void Draft::Connect() {
    for (SocketView* socket : _sockets) {
        auto& adder = socket->Object().Parent()->AddComponent<NearbySocketAdder>();
        adder.DistanceToConnect = PlainGap;
        adder.SetNearbySockets();
        // A copy, because the second pass replaces the socket's own list.
        std::vector<SocketView*> near = socket->GetNearbySockets();

        adder.DistanceToConnect = TouchingGap;
        adder.SetNearbySockets();
        // A neighbour found with the wide gap but not with the narrow one lies between the two.
        // Once the loop is through, no such neighbour is left in `near`.
        for (const SocketView* other : near) {
            if (std::ranges::count(socket->GetNearbySockets(), other) > 0) continue;
            throw DataError(fmt::format("sockets {} and {} almost touch: move one, or try a seed",
                                        socket->SocketId, other->SocketId));
        }

        // Their order is that of the actions, by which the searches break ties.
        std::ranges::sort(near, {}, &SocketView::SocketId);
        socket->SetNearbySocketRange(near);
    }
}

void Draft::CastPlayers() {
    // Starts from the sketch's level each time, so casting again does not pile up players.
    LevelVariant level = _sketch.Level;
    const std::pair<const char*, CellType> roles[] = {{"Player", CellType::Good},
                                                      {"Blue", CellType::PuzzleBlue},
                                                      {"Yellow", CellType::PuzzleYellow},
                                                      {"Green", CellType::PuzzleGreen}};
    for (const auto& [name, cellType] : roles) {
        if (auto player = Cast(_sockets, name, cellType)) level.PlayerDatas.push_back(*player);
    }
    // The abilities go to the first role that was cast: `Player`, or without him `Blue`, and so
    // on. The enemy is added later and so cannot receive them.
    if (!level.PlayerDatas.empty()) level.PlayerDatas.front().InventorySlots = _sketch.Abilities;

    auto enemy = Cast(_sockets, "Enemy", CellType::Bad);
    // Other modes get an opponent even if no socket names one; he sleeps and has no cells.
    if (!enemy && level.GameMode != GameMode::Puzzle)
        enemy = PlayerData{.Name = "Enemy", .IsSleeping = true};
    if (enemy) {
        enemy->PlayerType = PlayerType::Computer;
        enemy->InventorySlots = _sketch.EnemyAbilities;
        enemy->DecisionTreeDepth = _sketch.EnemyDepth;
        level.PlayerDatas.push_back(*enemy);
    }

    int id = 0;
    // Ids follow the order of casting: with `Player`, `Blue` and the enemy they are 0, 1 and 2.
    for (PlayerData& player : level.PlayerDatas) player.Id = id++;
    // A count of 0 asks for a majority: 7 of 12 sockets, and also 7 of 13. A count given in the
    // sketch is kept.
    if (level.GameGoal == GameGoal::GetScore && level.CellsCountToGet == 0)
        level.CellsCountToGet = static_cast<int>(_sockets.size()) / 2 + 1;
    _level->SelectedVariant = std::move(level);
    // Moves recorded for an earlier cast need not fit this one.
    _level->SerializedMoves.clear();
}

std::vector<std::string> Draft::Marks() const {
    std::vector<std::string> marks;
    for (const SocketView* socket : _sockets) marks.push_back(WriteMarks(socket->Object()));
    return marks;
}

// Players are written as last cast, so after changing editors call `CastPlayers` first.
std::string Draft::Text() const {
    return SceneText(_chapter, *_level, _pebbles, _sockets);
}

} // namespace ovelin::levels
