/*
 * Checks the full-screen effects of a camera, a curtain that dims the picture and a wipe that
 * covers it with one colour, by the pixels they leave on a white background. The effects only
 * offer a material, and EffectFilter draws the camera's picture with it. The curtain switches and
 * animates the veil itself, while the wipe is driven by routines that the tests start, stop or run
 * to their end.
 */
#include <gmock/gmock.h>

#include "engine/render/graphics.h"
#include "foundation/cameras/camera_curtain.h"
#include "foundation/cameras/main_screen_image_effect.h"
#include "foundation/cameras/transition_image_effect.h"
#include "foundation/foundation_components.h"
#include "support/game/test_game.h"
#include "support/picture/picture.h"

namespace ovelin::foundation {
namespace {

using test::IsColor;

constexpr IVec2 Size{210, 90};
constexpr Vec2 Middle{105, 45};

/// Passes its camera's picture through the enabled effect.
struct EffectFilter final : Component, IImageFilter {
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        // With no effect enabled the material stays null and the picture is drawn without one.
        // With several enabled the last one counts.
        const Material* material = nullptr;
        for (auto* effect : Object().GetComponents<IFullScreenEffect>()) {
            if (effect->IsEnabled()) material = effect->Material().get();
        }
        Graphics::Of(GetWorld()).Blit(&source, destination, material);
    }
};

class ImageEffects : public testing::Test {
protected:
    ImageEffects() {
        RegisterFoundationComponents(_game->GetComponentRegistry());
        SceneObject& camera = _game.Make(R"({"components": {
            "Camera": {"BackgroundColor": "#FFFFFF"},
            "MainScreenImageEffect": {"Enabled": false},
            "TransitionImageEffect": {"Enabled": false, "Color": "#FF0000"}}})");
        camera.AddComponent<EffectFilter>();
        // The curtain is built from the camera, whose JSON above already gives it the veil,
        // switched off.
        _curtain = std::make_shared<CameraCurtain>(camera.RequireComponent<Camera>());
        _veil = camera.RequireComponent<MainScreenImageEffect>();
        _wipe = camera.RequireComponent<TransitionImageEffect>();
    }

    bool IsAll(std::string_view color) {
        // Every one of the 210 * 90 = 18900 pixels has to match.
        return test::CountPixels(test::Capture(*_game), IsColor(color)) == Size.x * Size.y;
    }

    // Declared first and so destroyed last, after the curtain that works on its camera.
    test::TestGame _game{{.Size = Size}};
    std::shared_ptr<CameraCurtain> _curtain;
    Handle<MainScreenImageEffect> _veil;
    Handle<TransitionImageEffect> _wipe;
};

TEST_F(ImageEffects, TheCurtainDimsFromAClearPictureAndLiftsWhenDisposed) {
    // Lifting a curtain that is not down must not switch the veil on.
    _curtain->Unset();
    _game.Step(2);
    EXPECT_FALSE(_veil->IsEnabled());

    _curtain->Set();
    EXPECT_TRUE(_veil->IsEnabled());
    // The veil is on but does not change the picture yet, so the dimming starts without a jump.
    EXPECT_TRUE(IsAll("#FFFFFF"));
    _game.StepSeconds(0.3f);
    const Bitmap dimmed = test::Capture(*_game);
    EXPECT_THAT(test::PixelAt(dimmed, Middle), IsColor("#93859A"));
    // The corner has less green than the 0x85 of the middle, so the picture darkens towards its
    // edges.
    EXPECT_LT(test::PixelAt(dimmed, {1, 1}).G, 0x60);

    _curtain->Dispose();
    _game.StepSeconds(0.3f);
    EXPECT_FALSE(_veil->IsEnabled());
}

TEST_F(ImageEffects, TheCurtainPlaysItsRequestsInOrder) {
    _curtain->Set();
    _curtain->Unset();
    // IsSet tells the latest request, not what is on screen: the veil still has to come down
    // before it lifts.
    EXPECT_FALSE(_curtain->IsSet());
    // The comparison is exact, so the dimming has to land on its target and not just near it.
    _game.StepUntil([&] { return _veil->Amount == CameraCurtain::TargetAmount; }, 0.25f);
    _game.StepUntil([&] { return !_veil->IsEnabled(); }, 0.3f);
    EXPECT_EQ(_veil->Amount, 1);
    EXPECT_EQ(_veil->Clarity, 1);
}

TEST_F(ImageEffects, TheWipeClosesOnTheMiddleAndOpensAgain) {
    const RoutineHandle collapse = _game.Start(_wipe->Collapse());
    EXPECT_TRUE(IsAll("#FFFFFF"));
    _game.Step(6);
    const Bitmap halfway = test::Capture(*_game);
    // Halfway the middle is still free and the corner covered, so the wipe closes from the
    // outside.
    EXPECT_THAT(test::PixelAt(halfway, Middle), IsColor("#FFFFFF"));
    EXPECT_THAT(test::PixelAt(halfway, {1, 1}), IsColor("#FF0000"));
    _game.StepUntil([&] { return collapse.IsDone(); }, 0.2f);
    EXPECT_TRUE(IsAll("#FF0000"));

    _game.Run(_wipe->Expand(), 0.55f);
    EXPECT_FALSE(_wipe->IsEnabled());
    // The effect switches itself off after opening. Switched on again it must leave the picture
    // white, which shows that it ended fully open.
    _wipe->SetEnabled(true);
    EXPECT_TRUE(IsAll("#FFFFFF"));
}

TEST_F(ImageEffects, AnExpandWaitsForTheCollapseBeforeIt) {
    const RoutineHandle collapse = _game.Start(_wipe->Collapse());
    const RoutineHandle expand = _game.Start(_wipe->Expand());
    _game.StepUntil([&] { return collapse.IsDone(); });
    // The radius still has its closed value when the collapse ends, so the waiting expand has not
    // moved it. That it then takes more than 12 frames shows that it plays in full.
    EXPECT_EQ(_wipe->Radius, -1);
    EXPECT_GT(_game.StepUntil([&] { return expand.IsDone(); }), 12);
    EXPECT_FALSE(_wipe->IsEnabled());
}

TEST_F(ImageEffects, AStoppedWipeDoesNotHoldUpTheNext) {
    // Stopped at its start, the collapse does not reach its end, and the expand must not wait for
    // it.
    _game.Start(_wipe->Collapse()).Stop();
    _game.Run(_wipe->Expand(), 1);
    EXPECT_FALSE(_wipe->IsEnabled());
}

} // namespace
} // namespace ovelin::foundation
