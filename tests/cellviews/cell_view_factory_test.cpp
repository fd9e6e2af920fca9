/*
 * Checks what CellViewFactory makes through what can be observed of it: the rig and skin of a
 * view, the pixels on the screen, the views left in the scene and the number of draw calls. The
 * picture tests capture the board before anything is added and compare with that, so they do not
 * depend on how the bare board looks.
 */
#include "board/editors/socket_editors.h"
#include "cellviews/animated_game.h"
#include "engine/render/graphics.h"
#include "rules/views/view_component.h"

namespace ovelin::test {
namespace {

using namespace cellviews;
using rules::CellType;

TEST(CellViewFactory, GivesEachCellTypeItsLook) {
    const struct {
        CellType type;
        const char* rig;
        const char* skin;
    } cases[] = {{CellType::Good, "GoodCell", "blue"},
                 {CellType::Bad, "BadCell", "orange"},
                 {CellType::PuzzleBlue, "PuzzleCell", "blue"},
                 {CellType::PuzzleYellow, "PuzzleCell", "yellow"},
                 {CellType::PuzzleGreen, "PuzzleCell", "green"}};
    // One player for each case, so that the player id is also the index into `cases`.
    rules::LevelVariant level = Battle(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        level.PlayerDatas[i].CellType = cases[i].type;
    AnimatedGame game({}, level);
    SceneObject& holder = game.Make(R"({"position": [3, 4]})");

    int playerId = 0;
    for (const auto& expected : cases) {
        // The holder stands at (3, 4) and the offset is (1, 0, 0), which gives the position (4, 4,
        // 0) expected below. The id grows after each call.
        const auto icon = game.Factory().CreateBasicCellView(playerId++, holder, {1, 0, 0});
        icon->IncrementOrderInLayer(20);
        game.Step();
        auto& skeleton = icon->Object().RequireComponent<RigRenderer>();
        EXPECT_EQ(skeleton.GetRig().Data().Name(), expected.rig);
        EXPECT_EQ(skeleton.GetRig().Skin().Name, expected.skin);
        // An increment of 20 ends at 22, so the view must have started from 2: the call adds to
        // the order and does not replace it.
        EXPECT_EQ(skeleton.SortingOrder, 22);
        EXPECT_EQ(icon->GetTransform().Position(), Vec3(4, 4, 0));
    }
    // After five cases playerId is 5, while the ids end at 4.
    EXPECT_THROW(game.Factory().CreateBasicCellView(game.Socket(0), playerId), std::out_of_range);
}

TEST(CellViewFactory, PaintsATargetInTheColourOfItsPlayer) {
    AnimatedGame game({});
    const auto yellowPixels = [&] {
        game.StepSeconds(1);
        // A pixel counts when its green exceeds its blue by more than 20, which leaves out greys
        // and blues.
        const auto isYellowish = [](Pixel pixel) { return pixel.G > pixel.B + 20; };
        return CountPixels(Capture(*game), testing::Truly(isYellowish));
    };
    // The board may have such pixels already, so the test asks for growth by more than 100 and not
    // for a total.
    const int before = yellowPixels();
    auto& target = game.Socket(14).Object().AddComponent<board::SocketToOccupy>();
    target.CellType = CellType::PuzzleYellow;
    game.Factory().CreateTargetSocket(target);
    EXPECT_GT(yellowPixels(), before + 100);
}

TEST(CellViewFactory, LeavesTheBoardAsItFoundIt) {
    AnimatedGame game({}, PaintBattle({{14}, {0}}));
    const Bitmap empty = Capture(*game);
    game.Factory().CreateCellWithViewInGameField(game.Field(), 14, 0, false, false);
    game.Factory().CreateJelly(game.Socket(3));
    game.StepSeconds(1);
    game.Factory().Dispose();
    // Asks for a view after the factory was disposed. This one must not stay in the scene either,
    // or AllViews would find it.
    game.Factory().CreateBasicCellView(game.Socket(5), 0);
    game.StepSeconds(1);

    EXPECT_THAT(game.AllViews(), testing::IsEmpty());
    // A point away from the centre of socket 14, where paint left behind by the cell would change
    // the colour.
    constexpr Vec2 NearTheRim{0.7f, 0};
    const Vec2 point = game.PointOf(14, NearTheRim);
    EXPECT_EQ(PixelAt(Capture(*game), point), PixelAt(empty, point));
}

TEST(CellViewFactory, EveryKindOfRigAndTeleportTogetherIsOneDrawCall) {
    AnimatedGame game({});
    // Drawn only so that DrawCalls tells the cost of the board alone.
    Capture(*game);
    const int forTheBoard = Graphics::Of(*game).DrawCalls();
    for (const char* name : {"GoodCellView", "BadCellView", "PuzzleCellView", "BombCellView",
                             "JellyCellView", "MoleculeCellView", "TeleportSocketView_Blue",
                             "TeleportSocketView_Red", "TeleportSocketView_Yellow"}) {
        game->GetScenes().Instantiate(name).GetTransform().SetPosition({0, 0, -3});
    }
    Capture(*game);
    // Nine objects may add one call between them. A rig that could not share the batch of the
    // others would raise the number further.
    EXPECT_EQ(Graphics::Of(*game).DrawCalls(), forTheBoard + 1);
}

} // namespace
} // namespace ovelin::test
