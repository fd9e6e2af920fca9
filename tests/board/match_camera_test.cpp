/*
 * Compares rendered pictures of a whole board to check how the match camera frames, bakes and
 * freezes it, and how fades on the match and menu cameras change it. Tests capture a picture,
 * change something, and compare a later capture with the first or with one from a second stage. A
 * draw call count of 1 shows that the board came from one baked picture instead of its separate
 * renderers. Fades run to their end before a capture, except where one is stopped halfway.
 */
#include <gmock/gmock.h>

#include "board/camera/fade_effect_extensions.h"
#include "board/near.h"
#include "board/sockets/socket_action_extensions.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/cameras/main_screen_image_effect.h"
#include "foundation/cameras/transition_image_effect.h"
#include "support/board/test_board.h"

namespace ovelin::test {
namespace {

using namespace board;
using namespace board::FadeEffectExtensions;
using namespace foundation;

constexpr IVec2 Wide{640, 360};
constexpr IVec2 Tablet{640, 480};

/// Whether no channel of any pixel differs by more than rounding.
bool LookAlike(const Bitmap& a, const Bitmap& b) {
    // The sizes are compared first because std::equal reads as many pixels from b as a has.
    return a.Size() == b.Size() &&
           std::equal(a.Data(), a.Data() + a.Size().x * a.Size().y, b.Data(), [](Pixel p, Pixel q) {
               return std::max({std::abs(p.R - q.R), std::abs(p.G - q.G), std::abs(p.B - q.B)}) <=
                      2;
           });
}

class Stage : public TestBoard {
public:
    explicit Stage(IVec2 size = Wide) : TestBoard({.Size = size}) {}

    Bitmap Picture() { return Capture(**this); }
    Bitmap PictureAt(IVec2 size) {
        Resize(size);
        return Picture();
    }
    void Highlight(int id) {
        Socket(id).HighlighTo(SocketActionExtensions::CreateReproductHighlighParameters());
    }
    Pixel CenterOf(int id) { return PixelAt(Picture(), PointOf(id)); }

    // Bound to the camera that exists at construction. A test that destroys that camera has to go
    // on with Menu.
    CameraWrapper Match{MatchCamera().GetCamera()};
    CameraWrapper Menu{MenuCamera()};
};

TEST(MatchCamera, FramesTheWholeBoardOnEveryScreen) {
    const struct {
        IVec2 size;
        float extraMargin;
    } cases[] = {{Tablet, 1}, {Wide, 0}, {{840, 360}, 0}, {{360, 640}, 1}};

    Stage stage;
    // Starts inside out, so that the first point replaces both corners. This works as long as the
    // board lies within 100 units of the origin.
    Rect board{Vec2(100), Vec2(-100)};
    for (const SocketView* view : stage->GetScenes().FindComponents<SocketView>()) {
        for (const Vec3& point : view->TranslatedPoints()) {
            const Vec2 placed = view->Center() + point;
            board = {glm::min(board.Min, placed), glm::max(board.Max, placed)};
        }
    }
    const float margin = stage->GetScenes().FindComponent<MatchCameraMarginOverride>()->Margin;

    for (const auto& [size, extraMargin] : cases) {
        // The picture is dropped: the call is there to resize the screen and let the camera fit
        // itself again.
        stage.PictureAt(size);
        const Camera& camera = stage.MatchCamera().GetCamera();
        // The orthographic size is half the visible height, so the width is first turned into a
        // height. A board of 8 by 8, for example, needs 4 on a wide screen, but 8 / 0.5625 / 2 ≈
        // 7.1 at 360 × 640.
        const float tight = std::max(board.Size().y, board.Size().x / camera.Aspect()) / 2;
        EXPECT_NEAR(camera.OrthographicSize, tight + margin + extraMargin, 0.02) << size.x;
        EXPECT_TRUE(Near(camera.GetTransform().Position(), {board.Center(), -10}, 0.02f));
        EXPECT_EQ(stage.MenuCamera().WorldToScreenMatrix(), camera.WorldToScreenMatrix());
    }

    stage.MatchCamera().CameraSize = 20;
    stage.Step(2);
    EXPECT_EQ(stage.MenuCamera().OrthographicSize, 20);
}

TEST(MatchCamera, TheStaticPartIsOneDrawCall) {
    Stage stage;
    const Bitmap picture = stage.Picture();
    EXPECT_EQ(Graphics::Of(*stage).DrawCalls(), 1);
    EXPECT_THAT(PixelAt(picture, stage.PointOf(14, {0, -0.2})), IsColor("#5B3F9B", 6));
    EXPECT_GT(CountPixels(picture, IsColor("#8E6FE0")), 1000) << "the borders";
    EXPECT_GT(CountPixels(picture, IsColor("#1C0E3A", 0)), 3000) << "the bed";
}

TEST(MatchCamera, AResizeBringsBackTheDecorationsAndBakesNothingThatMoves) {
    const Bitmap fresh = Stage(Tablet).Picture();
    Stage bare(Tablet);
    for (auto* speck : bare->GetScenes().FindComponents<SpriteRenderer>()) speck->DestroyNow();
    bare.PictureAt(Wide);
    // Proves that a resize bakes the scene anew and that LookAlike notices missing decorations.
    // Without this the comparison at the end would say little.
    ASSERT_FALSE(LookAlike(bare.PictureAt(Tablet), fresh));

    Stage stage;
    stage.Highlight(14);
    // The highlight is on while the new size is baked. If it went into the baked picture,
    // resetting it afterwards could not remove it.
    stage.PictureAt(Tablet);
    stage.Socket(14).ResetHighlighting();
    EXPECT_TRUE(LookAlike(stage.Picture(), fresh));
    EXPECT_EQ(Graphics::Of(*stage).DrawCalls(), 1);
}

TEST(MatchCamera, AFreezeKeepsItsFirstPicture) {
    Stage stage;
    const Bitmap plain = stage.Picture();
    stage.MatchCamera().Unfreeze();
    stage.Highlight(14);
    const Bitmap highlighted = stage.Picture();

    stage.MatchCamera().Freeze();
    stage.Socket(14).ResetHighlighting();
    stage.Highlight(3);
    // Neither takes a new picture nor counts up: the frozen image still shows socket 14 lit and
    // not 3, and a single Unfreeze below ends both freezes.
    stage.MatchCamera().Freeze();
    EXPECT_TRUE(LookAlike(stage.Picture(), highlighted));
    EXPECT_EQ(Graphics::Of(*stage).DrawCalls(), 1);

    stage.Socket(3).ResetHighlighting();
    stage.MatchCamera().Unfreeze();
    EXPECT_TRUE(LookAlike(stage.Picture(), plain));
}

TEST(MatchCamera, AFreezeTakesTheEffectInOnceAndKeepsItThroughAResize) {
    for (const bool isMenuCameraActive : {false, true}) {
        Stage stage;
        stage.Highlight(14);
        if (isMenuCameraActive) stage.Run(FadeToColor(stage.Menu, 0.1f, 0.9f));
        stage.Run(FadeToColor(stage.Match, 0.1f, 0.6f));
        const Bitmap tablet = stage.PictureAt(Tablet);
        const Bitmap wide = stage.PictureAt(Wide);

        stage.MatchCamera().Freeze();
        EXPECT_TRUE(LookAlike(stage.Picture(), wide));
        // The effect is now part of the frozen picture, so it has to be off, or it would be
        // applied a second time. The second capture checks that this also holds after the first
        // frozen frame.
        EXPECT_EQ(stage.MatchCamera().GetEnabledEffectsCount(), 0);
        EXPECT_TRUE(LookAlike(stage.Picture(), wide));
        EXPECT_TRUE(LookAlike(stage.PictureAt(Tablet), tablet));
    }
}

TEST(MatchCamera, AFreezeBeforeTheFirstFitWaitsForIt) {
    for (const bool isCalledOff : {false, true}) {
        Stage stage;
        auto& camera =
            stage->GetScenes().Instantiate("MatchCamera").RequireComponent<MatchCamera>();
        // No step has run since the camera was made, so there is nothing to capture yet. The
        // request is kept until the camera has been fitted, unless Unfreeze withdraws it.
        camera.Freeze();
        if (isCalledOff) camera.Unfreeze();
        stage.Step(2);
        EXPECT_EQ(camera.Screenshot() == nullptr, isCalledOff);
    }
}

TEST(Fades, AResizeDuringAFadeGivesThePictureOfThatSize) {
    const auto fade = [](Stage& stage) {
        stage.Run(Desaturate(stage.Match, 0.1f, 0.9f));
        stage.Run(FadeToColor(stage.Menu, 0.1f, 0.7f));
    };
    Stage born(Tablet);
    fade(born);
    const Bitmap expected = born.Picture();

    Stage resized;
    fade(resized);
    // Both effects must act on buffers of the new size, so the result has to match a stage that
    // had this size from the start.
    EXPECT_TRUE(LookAlike(resized.PictureAt(Tablet), expected));
}

TEST(Fades, TheMenuCameraCoversTheBoardTooAndThenLetsGoOfItsBuffers) {
    Stage stage;
    const Bitmap plain = stage.Picture();
    auto& effect = stage.MenuCamera().Object().RequireComponent<MainScreenImageEffect>();
    const Color usual = effect.Color;

    const DisposablePtr scope = WithFadeColor(stage.Menu, Color::White());
    stage.Run(FadeToColor(stage.Menu, 0.3f, 0));
    // An amount of 0 leaves nothing but the fade colour, so all 640 × 360 pixels are white.
    EXPECT_EQ(CountPixels(stage.Picture(), IsColor("#FFFFFF")), Wide.x * Wide.y);
    stage.Run(FadeOutFromColor(stage.Menu, 0.15f));
    // Disposed of after the fade out, since it brings the usual colour back and would otherwise
    // change a fade still under way.
    scope->Dispose();

    EXPECT_EQ(effect.Color, usual);
    EXPECT_TRUE(LookAlike(stage.Picture(), plain));
    EXPECT_EQ(stage.MatchCamera().DestinationRenderTexture(), nullptr);
    EXPECT_EQ(Graphics::Of(*stage).DrawCalls(), 1);
}

TEST(Fades, TheMenuCameraFadesOnWhenTheLevelComesAndGoes) {
    Stage stage;
    stage.Run(FadeToColor(stage.Menu, 0.1f, 0.7f));
    const Bitmap withLevel = stage.Picture();

    stage.MatchCamera().Object().DestroyNow();
    EXPECT_EQ(CountPixels(stage.Picture(), IsColor("#8E6FE0", 30)), 0);
    for (auto* renderer : stage->GetScenes().FindComponents<Renderer>()) renderer->SetEnabled(true);
    // The line above enables all renderers without distinction, so highlights are reset after it
    // and before the new camera bakes the board.
    for (int id = 0; id < 25; ++id) stage.Socket(id).ResetHighlighting();
    stage->GetScenes().Instantiate("MatchCamera");
    stage.Step(2);
    EXPECT_TRUE(LookAlike(stage.Picture(), withLevel));
}

TEST(Fades, DesaturationComesAndGoes) {
    Stage stage;
    const Bitmap plain = stage.Picture();
    stage.Run(Desaturate(stage.Match, 0.35f, 1));
    const Pixel grey = stage.CenterOf(14);
    // The plain socket colour #5B3F9B has a blue of 155 and a green of 63, so near equality shows
    // that the colour is gone.
    EXPECT_NEAR(grey.B, grey.G, 2);
    stage.Run(Saturate(stage.Match, 0.6f));
    EXPECT_TRUE(LookAlike(stage.Picture(), plain));
    EXPECT_FALSE(stage.MatchCamera().IsNeedToRender());
}

TEST(Fades, AFadeOutCanBeginWhereTheEffectStands) {
    Stage stage;
    auto& effect = stage.MatchCamera().Object().RequireComponent<MainScreenImageEffect>();
    stage.Run(FadeToColor(stage.Match, 0.1f, 0.4f));
    const RoutineHandle fade = stage.Start(FadeOutFromCurrentColor(stage.Match, 1));
    EXPECT_FLOAT_EQ(effect.Amount, 0.4f);
    stage.StepSeconds(0.5f);
    EXPECT_NEAR(effect.Clarity, 0.82, 0.02);

    // The fade loses its effect halfway and still has to end. Later fades on a camera without one
    // finish at once, and setting their colour does no harm.
    effect.DestroyNow();
    stage.StepUntil([&] { return fade.IsDone(); }, 1);
    EXPECT_EQ(stage.Run(FadeToColor(stage.Match, 1, 0)), 0);
    WithFadeColor(stage.Match, Color::Black())->Dispose();
}

TEST(EffectChain, AppliesTheEnabledEffectsInTheirOrder) {
    Stage stage;
    SceneObject& camera = stage.MatchCamera().Object();
    std::vector<MainScreenImageEffect*> covers;
    for (const Color& color : {Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}}) {
        auto& cover = camera.AddComponent<MainScreenImageEffect>();
        cover.Amount = cover.Clarity = 0;
        cover.Color = color;
        covers.push_back(&cover);
    }
    // All three cover the picture completely, so the last one, blue, wins. With green disabled and
    // blue set to let everything through, the red one shows.
    EXPECT_THAT(stage.CenterOf(14), IsColor("#0000FF"));
    covers[1]->SetEnabled(false);
    covers[2]->Amount = covers[2]->Clarity = 1;
    EXPECT_THAT(stage.CenterOf(14), IsColor("#FF0000"));
}

} // namespace
} // namespace ovelin::test
