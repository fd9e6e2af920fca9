/*
 * Proves that a level can be won, sets its limit and finds settings with which its own hints play
 * the win. `Solve` first searches for the shortest wins while tightening the limit, then turns
 * them into records and tries these at growing hint depths. It changes the level as it goes, and
 * on success the limit, record and depth that worked stay in it. `FindIdleParts` builds on that
 * state: it takes away one part at a time, plays and searches again, and puts the part back.
 */
#include "levels/authoring/proof/solution.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "board/editors/socket_with_teleport.h"
#include "board/sockets/socket_view.h"
#include "engine/scene/world.h"
#include "levels/authoring/proof/shortest_wins.h"
#include "levels/authoring/variants/variant_loader.h"

namespace ovelin::levels {
namespace {

using namespace board;
using namespace rules;
using match::MatchRoot;

constexpr int ShallowestHint = 2;
constexpr int DeepestHint = 5;
constexpr std::size_t MostLinesTried = 30;
constexpr int ReplyCost = 5;

void SetLimit(MatchRoot& level, int moves) {
    // A puzzle counts actions, but only a limit of rounds makes the hints use the record.
    level.SetNeedLimitRounds(true);
    level.SetRoundsLimit(moves);
    if (level.GameMode() != GameMode::Puzzle) return;
    level.SetNeedLimitActions(true);
    level.SetActionsLimit(moves);
}

// With an awake computer each new position also costs a replay and a reply, so fewer are followed:
// a width of 400 becomes 80. At least one is kept, since a width of 0 would drop every position.
ShortestWins Search(const MatchRoot& level, int mostMoves, const SolverSettings& settings) {
    Trial trial(level);
    const int width = trial.HasAwakeComputer() ? settings.Width / ReplyCost : settings.Width;
    return FindShortestWins(trial, mostMoves, std::max(1, width));
}

// Leaves the level with the limit that belongs to the win. With `LeastMoves` 3, `MostMoves` 6 and
// `Spare` 1, an awake computer is played under limits of 4, 5, 6 and 7 until a win turns up.
// Without one, a single search under 7 is enough, and a win in 4 moves then sets the limit to 5.
ShortestWins TightenLimit(MatchRoot& level, const SolverSettings& settings) {
    // The computer sees the limit coming and plays by it, so each limit is a game of its own.
    const bool isEachLimitTried = Trial(level).HasAwakeComputer();
    ShortestWins wins;
    for (int moves = isEachLimitTried ? settings.LeastMoves : settings.MostMoves;
         moves <= settings.MostMoves && wins.Lines.empty(); ++moves) {
        SetLimit(level, moves + settings.Spare);
        wins = Search(level, moves, settings);
    }
    if (!isEachLimitTried) SetLimit(level, wins.Moves + settings.Spare);
    return wins;
}

/// Tries ever deeper hints with each of the records, until they win or take too long.
std::optional<Playthrough> FitHints(MatchRoot& level,
                                    const std::vector<std::vector<SerializedMove>>& records,
                                    std::optional<int> moves) {
    // All records are tried at one depth before the next, so the shallowest depth that works is
    // chosen. On success the level keeps this depth and the record.
    for (int depth = ShallowestHint; depth <= DeepestHint; ++depth) {
        for (PlayerData& player : level.SelectedVariant.PlayerDatas) {
            if (player.PlayerType == PlayerType::Human) player.DecisionTreeDepth = depth;
        }
        bool canGoDeeper = true;
        for (const auto& record : records) {
            level.SerializedMoves = record;
            Playthrough play = Trial(level).PlayByHints();
            if (play.HintPositions > Trial::MostHintPositions) return std::nullopt;
            // Without a given number of moves the play is compared with itself, so any win will
            // do.
            if (play.IsWon && play.Moves <= moves.value_or(play.Moves)) return play;

            // One turn deeper takes about so many times the positions.
            constexpr int growth = 8;
            // One costly record stops the deepening for all. If the most were 80000 positions,
            // 10000 would allow another turn and 10001 would not.
            canGoDeeper &= play.HintPositions * growth <= Trial::MostHintPositions;
        }
        if (!canGoDeeper) break;
    }
    return std::nullopt;
}

/// The editors that stand or fall together, by name.
std::map<std::string, std::vector<Component*>> ListParts(const Scenes& scenes) {
    // Sorted by name, so idle parts are reported in a fixed order. Teleports are grouped across
    // sockets, while bombs, jellies and frosts stand alone. The pointers hold only until a variant
    // is loaded.
    std::map<std::string, std::vector<Component*>> parts;
    for (const SocketView* view : scenes.FindComponents<SocketView>()) {
        const auto add = [&](Component* editor, std::string_view kind) {
            if (editor) parts[fmt::format("{} in {}", kind, view->SocketId)].push_back(editor);
        };
        const SceneObject& socket = view->Object();
        add(socket.GetComponent<SocketWithBomb>(), "bomb");
        add(socket.GetComponent<SocketWithJelly>(), "jelly");
        add(socket.GetComponent<SocketWithFreezing>(), "frost");
        if (auto* teleport = socket.GetComponent<SocketWithTeleport>())
            parts[fmt::format("{} teleports", NameOf(teleport->Group))].push_back(teleport);
    }
    return parts;
}

} // namespace

Solution Solve(MatchRoot& level, const SolverSettings& settings) {
    Solution solution;
    // A record from before must not take part in the search or the hints.
    level.SerializedMoves.clear();
    std::vector<std::vector<SerializedMove>> records;
    std::optional<int> moves;

    if (level.GameGoal() == GameGoal::GetScore) {
        // One empty record, so that the loop in `FitHints` runs and the hints play by themselves.
        // No limit is set for such a level.
        records.emplace_back();
    } else {
        const ShortestWins wins = TightenLimit(level, settings);
        if (wins.Lines.empty()) return {fmt::format("no win in {} moves", settings.MostMoves)};
        if (wins.Moves < settings.LeastMoves)
            return {fmt::format("won in {} moves", wins.Moves), wins.Moves};

        const Trial trial(level);
        // The lines come with the fewest doubts first, so the cut drops those least likely to be
        // reproduced. `Endings` below still counts them all: of 45 lines, 30 are tried and 45
        // reported.
        for (std::size_t i = 0; i < std::min(wins.Lines.size(), MostLinesTried); ++i)
            records.push_back(trial.Record(wins.Lines[i]));
        moves = wins.Moves;
        solution.Endings = static_cast<int>(wins.Lines.size());
        solution.IsProvenShortest = wins.IsProven;
    }

    const std::optional<Playthrough> hints = FitHints(level, records, moves);
    if (!hints) return {"the hints do not find the win", moves.value_or(0)};
    // The only check of the least moves for a score level, which had no search. Elsewhere it
    // catches hints that win sooner than a search limited by its width.
    if (hints->Moves < settings.LeastMoves)
        return {fmt::format("won in {} moves", hints->Moves), hints->Moves};
    solution.Moves = hints->Moves;
    solution.Hints = *hints;
    return solution;
}

// Expects the level as `Solve` left it, together with its solution, since every trial is compared
// with that record. Inventories and parts are restored after each trial, but the editors are then
// new objects, so pointers to the former ones no longer hold.
std::vector<std::string> FindIdleParts(MatchRoot& level, const Solution& solution,
                                       const SolverSettings& settings) {
    // A part is idle if the hints play the same winning record without it and, under a limit of
    // rounds, no shorter win appears. The second test finds parts that the win ignores but that
    // bar a quicker one: after a win in 5, it searches up to 4 moves.
    const auto isUnchanged = [&] {
        const Playthrough play = Trial(level).PlayByHints();
        if (!play.IsWon || Describe(play.Record) != Describe(solution.Hints.Record)) return false;
        return !level.NeedLimitRounds() || Search(level, play.Moves - 1, settings).Lines.empty();
    };

    std::vector<std::string> idle;
    const Scenes& scenes = level.GetWorld().GetScenes();
    const VariantLoader loader(scenes);
    const std::vector<std::uint8_t> whole = loader.CreateVariantData();
    for (const auto& part : ListParts(scenes)) {
        // Listed anew, since restoring the variant replaces the editors.
        const auto parts = ListParts(scenes);
        // Destroyed at once, because the very next line plays the level without them.
        for (Component* editor : parts.at(part.first)) editor->DestroyNow();
        if (isUnchanged()) idle.push_back(part.first);
        // Brings the part back before the next is removed, so each is judged alone with all the
        // others present.
        loader.LoadVariant(whole);
    }

    for (PlayerData& player : level.SelectedVariant.PlayerDatas) {
        for (InventorySlotData& slot : player.InventorySlots) {
            // The slot is emptied for the trials and refilled below, whatever they find.
            const int count = std::exchange(slot.ItemsCount, 0);
            // A win may spend an ability to no purpose, so any other of its length counts.
            const bool isSpare = player.PlayerType == PlayerType::Human &&
                                 level.NeedLimitRounds() &&
                                 !Search(level, solution.Moves, settings).Lines.empty();
            if (isSpare || isUnchanged()) idle.push_back("ability of " + player.Name);
            slot.ItemsCount = count;
        }
    }
    return idle;
}

} // namespace ovelin::levels
