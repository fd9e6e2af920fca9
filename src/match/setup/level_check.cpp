/*
 * Decides whether the loaded scenes make a playable level, and throws at the first problem. The
 * checks go from structure to play: a single root, the sockets and their editors, the players'
 * records, the limits of the mode, and last a trial game without views that must offer a first
 * move. Later steps rely on what earlier ones have established, so their order matters. CheckLevel
 * wraps them all and puts the level's path before the message.
 */
#include "match/setup/level_check.h"

#include <fmt/core.h>

#include "board/editors/socket_editors.h"
#include "board/sockets/socket_layouts.h"
#include "board/sockets/socket_view.h"
#include "engine/core/error.h"
#include "engine/scene/scenes.h"
#include "match/match_root.h"
#include "match/setup/viewless_game.h"

namespace ovelin::match {
namespace {

using namespace board;
using namespace rules;

// The highest numbers that the counters of a bomb and of a frozen socket can show.
constexpr int LongestFuse = 5;
constexpr int LongestFrost = 9;
/// Far beyond any level's, and few enough that the strip can show a mark for each.
constexpr int LongestLimit = 99;

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
    // The text is formatted only on failure, but the caller's arguments are evaluated every time,
    // so they must be valid even when the check holds.
    if (!holds) throw DataError(fmt::format(problem, std::forward<Args>(args)...));
}

void CheckFuse(int fuse, const std::string& owner) {
    // Both ends are allowed: 1 and 5 pass, 0 and 6 throw.
    Require(fuse >= 1 && fuse <= LongestFuse, "{} has a fuse of {}, outside 1 to {}", owner, fuse,
            LongestFuse);
}

void CheckLifetime(int lifetime, const std::string& owner) {
    Require(lifetime >= 1 && lifetime <= LongestFrost, "{} has a lifetime of {}, outside 1 to {}",
            owner, lifetime, LongestFrost);
}

// An awake and a sleeping editor with the same player name describe one cell, so they count as 2 -
// 1 = 1. With different names they stay 2, and CheckResident refuses the socket.
std::size_t CountResidents(const SceneObject& socket) {
    const auto* awake = socket.GetComponent<SocketWithOvelin>();
    const auto* asleep = socket.GetComponent<SocketWithSleepOvelin>();
    const bool areOneCell = awake && asleep && awake->PlayerName == asleep->PlayerName;
    return socket.GetComponents<ICellSocketEditor>().size() - (areOneCell ? 1 : 0);
}

void CheckResident(const SocketView& view) {
    const SceneObject& socket = view.Object();
    const std::string name = fmt::format("socket {}", view.SocketId);
    Require(CountResidents(socket) <= 1, "{} has two residents", name);
    if (const auto* bomb = socket.GetComponent<SocketWithBomb>())
        CheckFuse(bomb->MovesBeforeExplosion, "the bomb in " + name);
    if (const auto* frost = socket.GetComponent<SocketWithFreezing>())
        CheckLifetime(frost->Lifetime, "the frozen " + name);
}

void CheckBoard(const Scenes& scenes, const Sockets& sockets) {
    // Goes through all components and not just the sockets, since an editor on an object that is
    // no socket would be missed by the loop over ids below.
    for (Component* editor : scenes.FindComponents<Component>()) {
        if (!dynamic_cast<ISocketEditor*>(editor)) continue;
        const SceneObject& object = editor->Object();
        Require(object.GetComponent<SocketView>() != nullptr,
                "\"{}\" has a socket editor, but no socket view", object.Path());
    }
    for (const int id : sockets.SocketIds()) CheckResident(sockets.GetSocketViewAs<SocketView>(id));
}

void CheckPlayer(const PlayerData& player, const Sockets& sockets) {
    const std::string name = fmt::format("player \"{}\"", player.Name);
    for (const int id : player.SocketsToOccupy)
        Require(sockets.Contains(id), "{} must occupy the unknown socket {}", name, id);

    for (const InventorySlotData& slot : player.InventorySlots) {
        // Only these two abilities have their lifetime checked; for other types the number in the
        // slot is ignored here.
        if (slot.AbilityType == AbilityType::Bomb) CheckFuse(slot.Lifetime, "the bomb of " + name);
        if (slot.AbilityType == AbilityType::SocketFreezing)
            CheckLifetime(slot.Lifetime, "the freezing of " + name);
    }
}

void CheckLimits(const LevelVariant& level) {
    // Limits on rounds are left open for a battle and a puzzle, where they may stand beside the
    // rule on actions. Training allows neither kind.
    switch (level.GameMode) {
        case GameMode::Battle:
            Require(!level.NeedLimitActions, "a battle cannot limit actions");
            break;
        case GameMode::Puzzle:
            Require(level.NeedLimitActions, "a puzzle must limit actions");
            break;
        case GameMode::Train:
            Require(!level.NeedLimitRounds && !level.NeedLimitActions,
                    "a training level cannot have a limit");
            break;
    }
    // The number counts only while its switch is on, so a value left under a limit that is off
    // does no harm. When it is on, 1 and 99 pass, 0 and 100 throw.
    Require(!level.NeedLimitRounds || (level.RoundsLimit > 0 && level.RoundsLimit <= LongestLimit),
            "the limit of {} rounds is outside 1 to {}", level.RoundsLimit, LongestLimit);
    Require(
        !level.NeedLimitActions || (level.ActionsLimit > 0 && level.ActionsLimit <= LongestLimit),
        "the limit of {} actions is outside 1 to {}", level.ActionsLimit, LongestLimit);
}

MatchRoot& CheckWhole(const Scenes& scenes) {
    const std::vector<MatchRoot*> roots = scenes.FindComponents<MatchRoot>();
    // Refuses a missing root as well as a second one, and front() below depends on that.
    Require(roots.size() == 1, "a level has one MatchRoot, but there are {}", roots.size());
    MatchRoot& level = *roots.front();

    const Sockets sockets(ReadSocketLayouts(scenes));
    CheckBoard(scenes, sockets);
    Require(!level.PlayerDatas().empty(), "there is no player");
    for (const PlayerData& player : level.PlayerDatas()) CheckPlayer(player, sockets);
    CheckLimits(level.SelectedVariant);

    // The trial game is built from the same sockets and players, so it comes after their checks,
    // which give a clearer message than a failure while building would.
    const GameSetup game = CreateViewlessGame(level);
    // The name is read even when there is a move, which works because an empty list of players was
    // refused above.
    Require(!game.Field->CurrentPlayer().PossibleActions().empty(),
            "player \"{}\" has no first move", level.PlayerDatas().front().Name);
    return level;
}

} // namespace

MatchRoot& CheckLevel(const Scenes& scenes, std::string_view levelPath) {
    try {
        return CheckWhole(scenes);
    } catch (const std::exception& error) {
        // Any standard exception is caught, not only DataError, so that a failure while reading
        // the layouts or building the trial game names the level too.
        throw DataError(fmt::format("{}: {}", levelPath, error.what()));
    }
}

} // namespace ovelin::match
