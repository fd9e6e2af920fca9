/*
 * Plays seeded random games and checks the live game against independent copies of itself. Before
 * an action, the position after it is computed apart from the live game, and the two are compared
 * once the live game has acted. When a game ends, it is undone through its human turns, newest
 * first, and compared with clones taken before them. Along the way the views are matched to the
 * field, and the names of the animations are collected to show that the games covered enough.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "rules/residents/basic_cell.h"
#include "rules/residents/jelly_cell.h"
#include "support/rules/live_game.h"

namespace ovelin::rules {
namespace {

using namespace test;

constexpr int Side = 5;
constexpr int GameCount = 300;
constexpr int LongestGame = 30;

bool OneIn(Random& random, int count) {
    return random.Next(count) == 0;
}

/// A grid with some links missing, in one direction only.
BoardShape RandomShape(Random& random) {
    BoardShape shape = Grid(Side, Side);
    for (SocketLayout& socket : shape) {
        // Links are dropped from the socket's own list, so a link and its reverse are drawn
        // separately, and one may survive without the other.
        std::erase_if(socket.NearbyIds, [&](int) { return OneIn(random, 4); });
    }
    return shape;
}

LevelVariant RandomLevel(Random& random) {
    std::vector<std::vector<int>> targets(random.Range(2, 4));
    // Both draws may give the same socket, and players may share targets, so duplicates and
    // contested targets are covered too.
    for (auto& ids : targets) ids = {random.Next(Side * Side), random.Next(Side * Side)};
    const int players = static_cast<int>(targets.size());
    LevelVariant score = Battle(players);
    score.GameGoal = GameGoal::GetScore;
    const LevelVariant kinds[] = {Battle(players), score, PaintBattle(targets), Puzzle(targets)};

    LevelVariant level = kinds[random.Next(std::size(kinds))];
    // Just the last player may sleep, so the first one is awake in every level.
    level.PlayerDatas.back().IsSleeping = OneIn(random, 6);
    for (PlayerData& player : level.PlayerDatas) {
        for (const AbilityType ability : {AbilityType::Bomb, AbilityType::SocketFreezing}) {
            player.InventorySlots.push_back(
                {.AbilityType = ability,
                 .ItemsCount = random.Next(4),
                 .NumberOfMovesAfterWhichAbilityCanBeUsed = random.Next(4),
                 .DisableInventoryAfterUse = OneIn(random, 3),
                 .SwitchPlayerAfterUse = OneIn(random, 2),
                 .Lifetime = random.Range(1, 4)});
        }
    }
    return level;
}

std::string RandomBoard(Random& random, int players) {
    std::vector<std::string> words = {"#", "##", "T0", "T0", "T1", "z0", "z1"};
    for (int i = 0; i < 2; ++i) {
        for (int player = 0; player < players; ++player) words.push_back(std::to_string(player));
        words.push_back(fmt::format("j{}", random.Next(1000)));
        words.push_back(fmt::format("b{}", random.Range(1, 6)));
        words.push_back(fmt::format("*{}", random.Range(1, 6)));
    }
    // The words must not outnumber the 25 sockets, or resizing would cut some off instead of
    // padding with empty sockets. Four players give 7 + 2 * (4 + 3) = 21 words and four dots.
    words.resize(Side * Side, ".");

    std::string board;
    while (!words.empty()) {
        // Drawing without replacement shuffles the words, and each lands on the board exactly
        // once.
        const auto word = words.begin() + random.Next(static_cast<int>(words.size()));
        board += *word + " ";
        words.erase(word);
    }
    return board;
}

/// What a player can do, whatever the order of its cells.
std::multiset<std::string> Choices(Player player, const GameField& field) {
    // The player was passed by value, so this recalculation is done on a copy. Duplicates are kept
    // and counted by the multiset, so the same action offered by two cells must be offered twice
    // in the twin as well.
    player.InvalidatePossibleActions(field, /*withoutDuplicates=*/false);
    std::multiset<std::string> choices;
    for (const GameAction& action : player.PossibleActions()) choices.insert(ActionText(action));
    return choices;
}

void ExpectSameState(const IGame& game, const IGame& expected) {
    const GameField& field = game.Field();
    const GameField& other = expected.Field();
    // A fatal assertion, because the loop below dereferences the resident found in the same socket
    // of the other field. Boards that differ would leave nothing there to compare.
    ASSERT_EQ(BoardText(field), BoardText(other));
    for (const ISocketResident* resident : field.GetAllResidents()) {
        EXPECT_TRUE(resident->Equals(*other.TryGetResidentBySocket(resident->SocketId())));
    }
    const auto summary = [](const IGame& of) {
        const GameField& f = of.Field();
        return std::tuple(of.IsOver(), f.CurrentPlayer().Id(), f.CurrentRound(), f.CurrentAction(),
                          f.IndependentCellsCount(), f.MoveModifiersCount());
    };
    EXPECT_EQ(summary(game), summary(expected));

    for (const Player& player : field.Players()) {
        // Twins are matched by id, not by their place in the list.
        const Player& twin = other.PlayerChain().GetPlayer(player.Id());
        EXPECT_EQ(player.Inventory().Disabled(), twin.Inventory().Disabled());
        EXPECT_TRUE(std::ranges::equal(player.Inventory().Slots(), twin.Inventory().Slots()));
        EXPECT_EQ(Choices(player, field), Choices(twin, other));
    }
}

/// Every resident has a view, no view is left over, and just the covered targets are painted.
void ExpectViewsMatchField(LiveGame& game) {
    // Lets running animations settle before views are counted. The random games draw durations
    // from 0 to 5, below these eight steps.
    game.World.Step(8);
    std::size_t views = 0;
    std::map<int, CellType> paint;
    for (const ISocketResident* resident : game.Field->GetAllResidents()) {
        EXPECT_NE(resident->View(), nullptr) << resident->SocketId();
        const auto* jelly = resident->As<JellyCell>();
        // A jelly that has chosen a socket owns a second view, so it counts twice.
        views += jelly && jelly->ChosenSocketId() ? 2 : 1;

        if (!resident->As<BasicCell>()) continue;
        const Player& owner = game.Player(*resident->PlayerId());
        // The socket must be a target of the cell's own player. A target under someone else's cell
        // is expected to stay unpainted, unless that player wants it too.
        if (std::ranges::count(owner.TargetSocketIds(), resident->SocketId()) > 0) {
            paint[resident->SocketId()] = owner.CellType();
        }
    }
    EXPECT_EQ(game.Views->LivingViews().size(), views);
    EXPECT_EQ(game.Views->PaintedSockets, paint);
}

/// Cells' actions are few among all, so each kind of action gets an equal chance.
GameAction Choose(Random& random, std::span<const GameAction> actions) {
    std::map<std::string_view, std::vector<GameAction>> byKind;
    for (const GameAction& action : actions) byKind[action.TypeName()].push_back(action);
    // The list must not be empty, or there is no kind to draw. With one bomb action and nine
    // moves, the bomb is chosen half the time and a given move once in 18.
    const auto& kind = std::next(byKind.begin(), random.Next(std::ssize(byKind)))->second;
    return kind[random.Next(std::ssize(kind))];
}

TEST(RandomGames, TheLiveGameAgreesWithItsClonesAndUndoRetracesIt) {
    std::set<std::string> animations;
    for (int seed = 0; seed < GameCount && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // One generator drives the level, the board, the choices and the animation durations, so
        // the seed alone repeats a game. An added or reordered draw changes all that follow it.
        Random random(seed);
        const LevelVariant level = RandomLevel(random);
        const BoardShape shape = RandomShape(random);
        LiveGame game(shape, RandomBoard(random, std::ssize(level.PlayerDatas)), level);
        game.Views->NextDuration = [&] { return random.Next(6); };

        std::vector<Ref<IGame>> humanTurns;
        for (int i = 0; i < LongestGame && !game.Game->IsOver(); ++i) {
            const Player& player = game.Field->CurrentPlayer();
            if (player.PossibleActions().empty()) break;
            // Taken before the action, as this is the position that an undo has to bring back.
            // Computer turns are not recorded.
            if (player.IsLocal()) humanTurns.push_back(game.Game->Clone());

            const GameAction action = Choose(random, player.PossibleActions());
            // Has to be computed before the live game performs the action, since it starts from
            // the live position.
            const Ref<IGame> predicted = PositionAfter(*game.Game, action);
            game.Perform(action);
            ExpectSameState(*game.Game, *predicted);
            if (OneIn(random, 4)) ExpectViewsMatchField(game);
        }

        // The loop may have left the game over, so it is reopened before the undoing starts.
        game.Game->Restart();
        for (; !humanTurns.empty(); humanTurns.pop_back()) {
            // One undo goes back to the latest human turn, however many computer actions followed
            // it.
            game.Undo();
            ExpectSameState(*game.Game, *humanTurns.back());
            ExpectViewsMatchField(game);
        }
        for (const std::string& line : game.Views->TakeJournal()) {
            const std::size_t start = line.find(' ') + 1;
            // Cuts out the second word: "cell0 MakeLongMove 2" gives "MakeLongMove". Without a
            // second space the search yields npos, and the word runs to the end of the line.
            animations.insert(line.substr(start, line.find(' ', start) - start));
        }
    }

    // The games prove little unless everything has happened in them.
    EXPECT_THAT(animations, testing::IsSupersetOf({"MakeLongMove", "MoveThroughTeleport",
                                                   "TransformToEnemyCell", "WakeUp", "Appear",
                                                   "ApplyAppearPose", "ExplodeByBomb", "Increase",
                                                   "DestroyMarker", "StartRecovery", "Break"}));
}

} // namespace
} // namespace ovelin::rules
