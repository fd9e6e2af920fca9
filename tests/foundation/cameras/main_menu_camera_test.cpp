/*
 * Checks how swipes move a camera along a row of three screens, and which reference width the menu
 * canvas takes for a given window shape. The fixture builds the camera, the row and its toggles,
 * then each swipe test sends pointer input through the game, lets half a second pass and compares
 * the camera's position and the expected screen's toggle. State carries over within a test, so a
 * swipe starts from the screen where the one before it ended.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "foundation/cameras/camera_curtain.h"
#include "foundation/cameras/camera_swipe_controller.h"
#include "foundation/foundation_components.h"
#include "support/game/test_game.h"

namespace ovelin::foundation {
namespace {

struct Table final : Component, IScreen {};

class Swipes : public testing::Test {
protected:
    static constexpr float Spacing = 10;
    static constexpr Vec2 Start{300, 100};

    Swipes() {
        RegisterFoundationComponents(_game->GetComponentRegistry());
        _camera = _game.Make(R"({"position": [0, 0, -10], "components": {"Camera": {},
                     "CameraSwipeController": {}, "MainScreenImageEffect": {"Enabled": false}}})");
        SceneObject& row = _game.Make(R"({"components": {"ToggleGroup": {}}})");
        for (const float x : {0.0f, Spacing, 2 * Spacing}) {
            auto& table = _game.Make("{}", &row).AddComponent<Table>();
            table.LeftTop = {x, 0, 0};
            table.Toggle = table.Object().AddComponent<Toggle>();
            _tables.emplace_back(table);
        }
        _camera->RequireComponent<CameraSwipeController>().SetScreens(_tables, _tables[0]);
        Settle();
    }

    void Settle() { _game.StepSeconds(0.5f); }
    // The camera takes the screen's x and keeps y 0 and z -10 from its own template, so table 2
    // means (20, 0, -10).
    void ExpectToSettleAt(int table) {
        Settle();
        EXPECT_LT(glm::distance(_camera->GetTransform().LocalPosition(),
                                Vec3(_tables[table]->LeftTop.x, 0, -10)),
                  0.001f);
        EXPECT_TRUE(_tables[table]->Toggle->IsOn());
    }

    test::TestGame _game{{.Size = {640, 360}}};
    Handle<SceneObject> _camera;
    std::vector<Handle<IScreen>> _tables;
};

TEST_F(Swipes, TurnOneScreenPastTheThresholdAndNeverLeaveTheRow) {
    // The threshold lies between 45 and 46 pixels.
    const std::pair<float, int> swipes[] = {{0, 0},    {200, 0},  {-45, 0}, {-46, 1},
                                            {-280, 2}, {-200, 2}, {46, 1}};
    // The order matters: 200 pixels to the right at screen 0 and 200 to the left at screen 2 run
    // against the ends, while 280 to the left from screen 1 reaches 2.
    for (const auto& [pixels, table] : swipes) {
        SCOPED_TRACE(pixels);
        _game.Drag(Start, Start + Vec2(pixels, 0));
        ExpectToSettleAt(table);
    }
}

TEST_F(Swipes, AreNotTakenBehindACurtainNorFromTheTapThatLiftsIt) {
    _game.Tap(Start);
    _tables[1]->Toggle->SetIsOn(true);
    ExpectToSettleAt(1);

    const auto curtain = std::make_shared<CameraCurtain>(_camera->RequireComponent<Camera>());
    curtain->Set();
    _game.Drag(Start, Start - Vec2(200, 0));
    // This press starts under the curtain and is released after the curtain has gone, so the
    // gesture as a whole must leave the camera at screen 1.
    _game.Press(Start);
    curtain->Unset();
    _game.Release();
    ExpectToSettleAt(1);

    _game.Drag(Start, Start - Vec2(200, 0));
    ExpectToSettleAt(2);
}

TEST(MainMenuCanvas, TakesTheReferenceWidthOfTheNearestAspect) {
    test::TestGame game;
    RegisterFoundationComponents(game->GetComponentRegistry());
    const auto& scaler =
        game.Make(
                R"({"components": {"Canvas": {}, "CanvasScaler": {}, "OvelinMainMenuCanvas": {}}})")
            .RequireComponent<CanvasScaler>();
    // The sizes matter by their ratio: 240 by 108 is 2.22 and gives 1140, while 256 by 192 is 1.33
    // and gives 1024. The height stays 768 throughout.
    const std::pair<IVec2, float> cases[] = {
        {{240, 108}, 1140}, {{192, 108}, 970}, {{256, 192}, 1024}, {{300, 200}, 1070}};
    for (const auto& [size, width] : cases) {
        game.Resize(size);
        game.Step();
        EXPECT_EQ(scaler.ReferenceResolution, Vec2(width, 768)) << width;
    }
}

} // namespace
} // namespace ovelin::foundation
