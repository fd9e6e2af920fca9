/*
 * Draws small scenes and checks single pixels, along with the calls and resources behind them.
 * Most tests add sprites and cameras to a stage, draw a frame and compare the colour at a world
 * position. They cover how cameras stack, filter each other's pictures and render into textures,
 * and how textures and worlds are kept apart.
 */
#include "engine/render/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "render_stage.h"

namespace ovelin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const TestWorld::Files InvertFiles = {
    {"Invert.material", R"({"Shader": "Invert", "Properties": {"_Amount": 1}})"},
    {"Invert.shader", R"(uniform float _Amount;
        void main() {
            vec3 color = texture(_MainTex, uv).rgb;
            fragColor = vec4(mix(color, 1.0 - color, _Amount), 1.0);
        })"}};

class Inverter final : public Component, public ICameraListener, public IImageFilter {
public:
    std::string Calls;

    void OnPreRender() override { Calls += "before "; }
    void OnPostRender() override { Calls += "after "; }
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        Calls += "filter ";
        // With an amount of 1 the shader gives 1 - color, so a second pass restores the picture.
        const auto material = GetWorld().GetAssets().Load<Material>("Invert");
        Graphics::Of(GetWorld()).Blit(&source, destination, material.get());
    }
};

TEST(Camera, DrawsWhereItSaysThatPointsAre) {
    RenderStage stage;
    stage.View->GetTransform().SetPosition({10, 5, -10});
    stage.View->GetTransform().SetRotation(RotationAboutZ(90));
    stage.Add<SpriteRenderer>(R"("Sprite": "Square")", R"("position": [11, 8])");

    // The turned camera's right is world +y and its up is world -x, so the offset (1, 3) becomes
    // (3, -1) in view. At 20 pixels per unit around the centre (100, 50) that is (160, 30).
    const Vec2 screen(160, 30);
    EXPECT_THAT(PixelAt(stage.Draw(), screen), IsColor("#FFFFFF"));
    EXPECT_LT(glm::distance(stage.View->WorldToScreenPoint({11, 8, 0}), screen), 0.01f);
    EXPECT_LT(glm::distance(stage.View->ScreenToWorldPoint(screen), Vec3(11, 8, -10)), 0.01f);
}

TEST(Cameras, StackByDepthAndSeeOnlyTheirLayers) {
    RenderStage stage;
    auto& below = stage.Add<Camera>(R"("Depth": -1, "OrthographicSize": 2.5,
        "BackgroundColor": "#0000FF", "CullingMask": {"Except": [3]})");
    stage.Add<SpriteRenderer>(R"("Sprite": "Square", "Color": "#FF0000")", R"("layer": 3)");
    stage.Add<SpriteRenderer>(R"("Sprite": "Square", "SortingOrder": 1)", R"("scale": 2)");
    stage.View->CullingMask = 1 << 3;

    stage.Draw();
    // The upper camera sees only the red square, which ends at 0.5, and its own clearing hides the
    // white one below.
    EXPECT_THAT(stage.At({0.75f, 0}), IsColor("#000000"));

    stage.View->Clear = ClearMode::DepthOnly;
    stage.Draw();
    // Red wins although the white square has the higher sorting order: the order counts within one
    // camera, depth between cameras.
    EXPECT_THAT(stage.At({0, 0}), IsColor("#FF0000"));
    EXPECT_THAT(stage.At({0.75f, 0}), IsColor("#FFFFFF"));
    EXPECT_THAT(stage.At({2, 0}), IsColor("#0000FF"));

    below.SetEnabled(false);
    stage.Draw();
    // No camera clears the colour now, yet the blue of the last frame must not remain.
    EXPECT_THAT(stage.At({2, 0}), IsColor("#000000"));
}

TEST(Camera, BakesATextureInAnUndrawnFrame) {
    RenderStage stage;
    auto& flag = stage.Add<SpriteRenderer>(R"("Sprite": "Flag")");
    const Bitmap live = stage.Draw();

    const auto baked = stage.GetGraphics().CreateRenderTexture({200, 100});
    auto& quad = CreateQuad(*stage, "Baked");
    // At 20 pixels per unit the quad covers 200 by 100 pixels, one for each of the texture's.
    quad.GetTransform().SetLocalScale({10, 5, 0});
    quad.OwnMaterial()->SetMainTexture(baked);
    // Blending would apply the baked alpha a second time and change the colours.
    quad.OwnMaterial()->Blend = BlendMode::Opaque;

    stage.View->TargetTexture = baked;
    stage.View->Render();
    stage.View->TargetTexture = nullptr;
    flag.Object().Destroy();
    // The flag is gone after this step, so the last picture can come only from the baked texture.
    stage.Step();
    EXPECT_TRUE(stage.Draw() == live);
}

TEST(Camera, FiltersItsOwnPictureAndThatBelowIt) {
    RenderStage stage(InvertFiles);
    stage.Add<SpriteRenderer>(R"("Sprite": "Flag")");
    // This camera neither clears nor draws anything, so what its filter gets is the picture of the
    // camera below.
    auto& above = stage.Add<Camera>(R"("Depth": 1, "Clear": "Nothing", "CullingMask": [])");
    above.Object().AddComponent<Inverter>();
    stage.Draw();
    // Inverted red is cyan, and inverted blue is yellow.
    EXPECT_THAT(stage.At({-0.5f, 0.25f}), IsColor("#00FFFF"));
    EXPECT_THAT(stage.At({-0.5f, -0.25f}), IsColor("#FFFF00"));

    above.Object().AddComponent<Inverter>();
    stage.Draw();
    // Two filters on one camera run in a chain, and the second inversion undoes the first.
    EXPECT_THAT(stage.At({-0.5f, 0.25f}), IsColor("#FF0000"));
}

TEST(Camera, CallsItsListenersWithoutADevice) {
    TestWorld world(InvertFiles);
    auto& camera = world.Make(R"({"name": "Camera"})").AddComponent<Camera>();
    auto& inverter = camera.Object().AddComponent<Inverter>();
    world.Step();
    // The filter runs after both listener calls, even though there is no picture to change.
    EXPECT_EQ(std::exchange(inverter.Calls, {}), "before after filter ");

    camera.SetEnabled(false);
    world.Step();
    camera.Render();
    // One round of calls, not two: a disabled camera is left out of the step but still renders
    // when asked directly.
    EXPECT_EQ(inverter.Calls, "before after filter ");
}

TEST(Shader, ThatDoesNotCompileIsReportedOnce) {
    RenderStage stage(
        RenderStage::Files{{"Bad.material", R"({"Shader": "Bad"})"}, {"Bad.shader", "\nnonsense"}});
    stage.Add<SpriteRenderer>(R"("Sprite": "Square", "Material": "Bad")");
    stage.Draw();
    stage.Draw();
    EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("\"Bad\" does not compile")));
    // A white square is drawn in place of the broken shader's output.
    EXPECT_THAT(stage.At({0, 0}), IsColor("#FFFFFF"));
}

TEST(RenderTextures, AreLentAgainAndFreedWhenIdle) {
    RenderStage stage;
    Graphics& graphics = stage.GetGraphics();
    auto first = graphics.GetTemporary({8, 8});
    // The handle is dropped at the end of this statement, which returns the texture. The bare
    // pointer serves only to compare addresses.
    const RenderTexture* second = graphics.GetTemporary({8, 8}).get();
    EXPECT_NE(second, first.get());
    EXPECT_EQ(graphics.GetTemporary({8, 8}).get(), second);
    EXPECT_EQ(graphics.LiveTextures(), 2);

    stage.StepSeconds(1);
    // The second texture has lain idle and is freed; the first is still held.
    EXPECT_EQ(graphics.LiveTextures(), 1);
}

TEST(Graphics, KeepsTwoWorldsApart) {
    RenderStage red;
    red.Add<SpriteRenderer>(R"("Sprite": "Square", "Color": "#FF0000")");
    red.Draw();
    {
        RenderStage flag;
        flag.Add<SpriteRenderer>(R"("Sprite": "Flag")");
        flag.Draw();
        EXPECT_THAT(flag.At({0.25f, 0}), IsColor("#0000FF"));
        // Draws while the other world is alive, and again after it is gone. At the point checked
        // the flag is blue and the square red, so a mix-up would show.
        red.Draw();
    }
    red.Draw();
    EXPECT_THAT(red.At({0.25f, 0}), IsColor("#FF0000"));
}

} // namespace
} // namespace ovelin::test
