/*
 * Follows a socket from its JSON to what the player sees: highlights, icons, paint, the defeat
 * outline and holes. Small worlds are enough where components can be asked directly, while tests
 * about colours render a whole board and compare pixels. Animated parts are checked by stepping
 * the world for a given time and reading their state. The last tests load bad levels, some of
 * which must be refused with a clear message while others must merely be survived.
 */
#include <gmock/gmock.h>

#include "board/board_world.h"
#include "board/editors/socket_editors.h"
#include "board/sockets/bezier_socket.h"
#include "board/sockets/socket_action_extensions.h"
#include "board/sockets/socket_icon.h"
#include "board/sockets/socket_layouts.h"
#include "board/sprites/bezier_predefined_sprite_spawner.h"
#include "engine/render/material.h"
#include "engine/render/meshes/line_renderer.h"
#include "rules/actions/game_action.h"
#include "support/board/test_board.h"

namespace ovelin::test {
namespace {

using namespace board;
using namespace rules;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color Green{0, 1, 0};

SocketView& ViewOf(SceneObject& socket) {
    return socket.RequireComponent<BezierSocket>().View();
}

std::string SocketJson(int id, std::string_view nearby, std::string_view editors = "") {
    // The id is also the x position, and a scale of 0.5 makes the square one unit wide, so sockets
    // with consecutive ids touch. The editors text goes in right behind the SocketView component
    // and therefore has to begin with a comma.
    return fmt::format(R"({{"template": "Chapter1Socket", "position": [{0}, 0], "scale": 0.5,
        "components": {{"BezierCurve": {{"Corners": {1}}}}}, "children": [{{"name": "Socket View",
        "components": {{"SocketView": {{"SocketId": {0}, "NearbySockets": {2}}}{3}}}}}]}})",
                       id, BoardWorld::Square, nearby, editors);
}

std::string SceneOf(const std::string& sockets) {
    return R"({"objects": [{"template": "Chapter1Backdrop"}, {"children": [)" + sockets + "]}]}";
}

TEST(SocketView, EachKindOfActionHasItsOwnLook) {
    TestBoard board;
    const Bitmap plain = Capture(*board);
    // Gives the change in red and green against the board without highlights. More green at the
    // rim means a border, more red in the middle a fill, and less green there a red fill.
    const auto change = [&](const Bitmap& picture, Vec2 point) {
        const Pixel before = PixelAt(plain, point);
        const Pixel after = PixelAt(picture, point);
        return glm::ivec2(after.R - before.R, after.G - before.G);
    };
    // Just inside the outline, 95 percent of the way from the centre to its first point.
    const Vec2 rim = board.PointOf(14, Vec2(board.Socket(14).AnchorPoints[0]) * 0.95f);

    const struct {
        GameAction action;
        bool hasBorder, hasFill, isRed;
    } cases[] = {
        {MoveAction(12, 14), true, false, false},
        {ReproductAction(13, 14), true, true, false},
        {SpawnBombAction(), false, true, true},
        {MoveThroughTeleportAction(0, 14, 1, 15, false), true, false, false},
        {MoveThroughTeleportAction(0, 14, 1, 15, true), true, true, false},
    };
    for (const auto& [action, hasBorder, hasFill, isRed] : cases) {
        SCOPED_TRACE(action.TypeName());
        // Nothing is reset between the cases, so a new highlight also has to remove every trace of
        // the one before.
        board.Socket(14).HighlighTo(SocketActionExtensions::GetHighlight(action));
        const Bitmap picture = Capture(*board);
        EXPECT_EQ(change(picture, rim).y > 80, hasBorder);
        EXPECT_EQ(change(picture, board.PointOf(14)).x > 20, hasFill);
        EXPECT_EQ(change(picture, board.PointOf(14)).y < 0, isRed);
    }
    board.Socket(14).ResetHighlighting();
    EXPECT_TRUE(Capture(*board) == plain);
}

TEST(SocketView, IconsGrowAndAreGoneSoonAfterTheirHighlight) {
    BoardWorld world;
    SocketView& view = ViewOf(world.MakeSocket());
    for (const auto icon : {SocketIcons::Aim, SocketIcons::BombHint, SocketIcons::BlockHint}) {
        view.HighlighTo({Green, false, icon(world->GetAssets()), false});
        world.StepSeconds(0.4f);
        const auto icons = view.Object().GetComponentsInChildren<SocketIcon>();
        // Each highlight follows the last without a reset. After 0.4 seconds the old icon must be
        // gone and the new one fully grown.
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_EQ(icons[0]->GetTransform().LocalScale(), Vec3(1));
    }
    view.ResetHighlighting();
    world.StepSeconds(0.4f);
    EXPECT_EQ(view.Object().GetComponentInChildren<SocketIcon>(), nullptr);
}

class PaintTest : public testing::Test {
protected:
    PaintTest() { view.Object().AddComponent<SocketToOccupy>(); }

    std::vector<SpriteRenderer*> Drops() {
        return view.Object().GetComponentsInChildren<SpriteRenderer>();
    }

    /// The numbers of the frames that the next half second shows.
    std::string FramesShown() {
        std::string frames;
        // Thirty steps make half a second. The frame number is the last character of the sprite's
        // name, read before each step and added when it differs from the one before, so "6" means
        // that nothing moved.
        for (int step = 0; step < 30; ++step, world.Step()) {
            const char frame = Drops().back()->Sprite->Name().back();
            if (!frames.ends_with(frame)) frames += frame;
        }
        return frames;
    }

    BoardWorld world;
    // Declared after world because its initializer creates the socket there.
    SocketView& view = ViewOf(world.MakeSocket());
};

TEST_F(PaintTest, SwellsOnArrivalAndShrinksOnLeaving) {
    view.PaintDefault(Green.WithAlpha(0.3f));
    view.PaintDefault(Color::Black());
    // The first colour stays and its alpha is not used: neither the 0.3 nor the later black shows.
    EXPECT_EQ(Drops()[0]->Color, Green);
    view.TurnOffOccuppyHighlight();
    EXPECT_EQ(FramesShown(), "0");

    view.TurnOnOccuppyHighlight(CellType::Good);
    EXPECT_EQ(FramesShown(), "123456");
    // A second arrival must not play the swelling again.
    view.TurnOnOccuppyHighlight(CellType::Good);
    EXPECT_EQ(FramesShown(), "6");
    view.TurnOffOccuppyHighlight();
    EXPECT_EQ(FramesShown(), "543210");

    view.SwitchOffPaint();
    EXPECT_FALSE(Drops()[0]->IsEnabled());
}

TEST_F(PaintTest, ACellThatWasThereFirstFindsItPainted) {
    view.TurnOnOccuppyHighlight(CellType::Good);
    EXPECT_FALSE(Drops()[0]->IsEnabled());
    // With the cell already there, painting shows the last frame at once instead of swelling up to
    // it.
    view.PaintDefault(Green);
    EXPECT_TRUE(Drops()[0]->IsEnabled());
    EXPECT_EQ(FramesShown(), "6");
}

TEST_F(PaintTest, FiveDropsGlowAtATimeWhileItIsPainted) {
    view.PaintDefault(Green);
    std::map<SpriteRenderer*, Vec3> sizes;
    for (SpriteRenderer* drop : Drops()) sizes[drop] = drop->GetTransform().LocalScale();
    const auto glowingAfter = [&](float seconds) {
        world.StepSeconds(seconds);
        return std::ranges::count_if(sizes, [](const auto& entry) {
            // A drop counts as glowing when its scale differs at all from its first one, so drops
            // must return to exactly that size.
            return entry.first->GetTransform().LocalScale() != entry.second;
        });
    };

    EXPECT_EQ(glowingAfter(0.7f), 0);
    view.TurnOnOccuppyHighlight(CellType::Good);
    EXPECT_EQ(glowingAfter(0.7f), 5);
    EXPECT_EQ(glowingAfter(1.6f), 5);
    view.TurnOffOccuppyHighlight();
    EXPECT_EQ(glowingAfter(2), 0);
}

TEST(SocketView, ThePaintIsAnEvenRingOnSocketsOfEverySize) {
    for (const float scale : {0.6f, 1.0f, 1.7f}) {
        BoardWorld world;
        SceneObject& socket = world.MakeSocket("[[1,-0.7],[0.9,0.8],[0,1.4],[-1,0.9],[-1,-0.9]]");
        socket.GetTransform().SetLocalScale(Vec3(scale));
        ViewOf(socket).PaintDefault(Green);

        const auto drops = ViewOf(socket).Object().GetComponentsInChildren<SpriteRenderer>();
        std::vector<float> gaps;
        for (std::size_t i = 0; i < drops.size(); ++i) {
            // The remainder closes the ring by measuring from the last drop back to the first.
            // World positions are used so that the socket's scale is included.
            gaps.push_back(glm::distance(drops[i]->GetTransform().Position(),
                                         drops[(i + 1) % drops.size()]->GetTransform().Position()));
        }
        EXPECT_LT(std::ranges::max(gaps), 1.3f * std::ranges::min(gaps)) << scale;
    }
}

TEST(SocketView, TheDefeatOutlinePulsesOnce) {
    BoardWorld world;
    SocketView& view = ViewOf(world.MakeSocket());
    view.HighlighAsLoose();
    const auto& line = *view.Object().GetComponentInChildren<LineRenderer>();
    EXPECT_EQ(line.SharedMaterial->MainColor().A, 0);

    // The outline starts invisible, peaks after 1.25 seconds at full alpha and 1.35 times its
    // width, and is switched off by 2.75 seconds.
    world.StepSeconds(1.25f);
    EXPECT_NEAR(line.SharedMaterial->MainColor().A, 1, 0.01);
    EXPECT_NEAR(line.WidthMultiplier, 1.35, 0.01);
    EXPECT_GT(line.SharedMaterial->TextureOffset.x, 1.5);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(line.IsEnabled());

    view.Object().DestroyNow();
    view.HighlighAsLoose();
}

TEST(SocketView, AHoleIsNeitherLinkedNorDrawn) {
    const std::string sockets = SocketJson(0, "[1]") + "," +
                                SocketJson(1, "[0, 2]", R"(, "SocketHole": {})") + "," +
                                SocketJson(2, "[1, 3]") + "," + SocketJson(3, "[2]");
    TestBoard board({.ExtraAssets = {{"Holed.scene", SceneOf(sockets)}}}, "Assets/Holed");

    const Sockets graph(ReadSocketLayouts(board->GetScenes()));
    EXPECT_THAT(graph.SocketIds(), ElementsAre(0, 2, 3));
    // Socket 2 lists 1 and 3, but the hole drops out of its neighbours as well as out of the ids.
    EXPECT_THAT(graph.GetNearSocketIds(2), ElementsAre(3));

    const Bitmap picture = Capture(*board);
    EXPECT_FALSE(board.Socket(1).Object().IsActive());
    EXPECT_THAT(PixelAt(picture, board.PointOf(2, {0, -0.487})), IsColor("#8E6FE0"));
    EXPECT_THAT(PixelAt(picture, board.PointOf(1, {0, -0.487})), Not(IsColor("#8E6FE0", 40)));
    // Paint and defeat outline may still be requested for a hole and must not fail on its inactive
    // object.
    board.Socket(1).PaintDefault(Green);
    board.Socket(1).HighlighAsLoose();
}

TEST(SocketView, ALevelWithAMistakeIsRefusedByName) {
    const struct {
        std::string sockets, complaint;
    } cases[] = {
        {SocketJson(4, "[]") + "," + SocketJson(4, "[]"), "two sockets have the id 4"},
        {SocketJson(1, "[7]"), "socket 1 cannot have the neighbour 7"},
        {SocketJson(1, "[1]"), "socket 1 cannot have the neighbour 1"},
        {R"({"template": "Socket", "components": {"BezierCurve": {"Corners": [[0, 0], [1, 1]]}}})",
         "at least three Corners"},
    };
    for (const auto& mistake : cases) {
        BoardWorld world(TestWorld::Files{{"Broken.scene", SceneOf(mistake.sockets)}});
        // The message has to name the file as well as the mistake, so that the faulty level can be
        // found.
        EXPECT_THAT(ErrorOf([&] { world->GetScenes().Load("Assets/Broken"); }),
                    AllOf(HasSubstr("Broken.scene"), HasSubstr(mistake.complaint)));
    }
}

TEST(SocketView, ImpossibleOutlinesNeitherCrashNorHang) {
    // In order: two crossing outlines, a bow tie and a star, then points on one line, one point
    // three times, and no corners at all. The empty list alone reports an error and a warning.
    const struct {
        std::string_view corners;
        std::size_t errors;
    } cases[] = {
        {"[[-1, -1], [1, 1], [1, -1], [-1, 1]]", 0},
        {"[[0, 1], [-0.6, -0.8], [1, 0.3], [-1, 0.3], [0.6, -0.8]]", 0},
        {"[[0, 0], [1, 0], [2, 0]]", 0},
        {"[[1, 1], [1, 1], [1, 1]]", 0},
        {"[]", 1},
    };
    for (const auto& [corners, errors] : cases) {
        const std::string socket = fmt::format(
            R"({{"template": "Chapter1Socket", "components": {{"BezierCurve": {{"Corners": {}}}}}}})",
            corners);
        TestBoard board({.Size = {320, 180}, .ExtraAssets = {{"Odd.scene", SceneOf(socket)}}},
                        "Assets/Odd");
        board.Socket(0).HighlighTo(SocketActionExtensions::CreateReproductHighlighParameters());
        board.Socket(0).PaintDefault(Green);
        board.Socket(0).HighlighAsLoose();
        // The picture is not looked at. Drawing a frame and getting past it is the check.
        Capture(*board);
        EXPECT_EQ(board.TakeErrors().size(), errors) << corners;
        EXPECT_EQ(board.TakeWarnings().size(), errors) << corners;
    }
}

} // namespace
} // namespace ovelin::test
