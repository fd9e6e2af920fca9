/*
 * Checks renderers by their pixels, draw calls and reported errors. A test fills a RenderStage,
 * calls Draw and probes the picture that At reads from, so a change shows in At only after the
 * next Draw. The first tests cover what sprites, lines, particles and meshes share: order,
 * batching, materials and overlays. The later ones take meshes, lines and particles by themselves.
 * With 20 pixels to a unit, the expected counts follow from the sizes in the scene.
 */
#include <limits>

#include "engine/render/material.h"
#include "engine/render/meshes/line_renderer.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/particle_system.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "render_stage.h"

namespace ovelin::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Matches the blended pixels at a smooth edge between black and white; the tolerance of 16 keeps
// nearly black and nearly white ones out.
testing::Matcher<Pixel> IsGrey() {
    return AllOf(Not(IsColor("#000000", 16)), Not(IsColor("#FFFFFF", 16)));
}

TEST(Renderers, AreDrawnBySortingOrderThenDepthThenAge) {
    // The cases in turn: on a tie the newer sprite is on top; a greater z puts it behind; a higher
    // order wins in spite of that z; a lower order loses in spite of a nearer z.
    const struct {
        int order;
        float z;
        std::string_view top;
    } cases[] = {{0, 0, "#00FF00"}, {0, 1, "#FF0000"}, {1, 1, "#00FF00"}, {-1, -1, "#FF0000"}};

    RenderStage stage;
    auto& older = stage.Add<SpriteRenderer>(R"("Sprite": "Square", "Color": "#FF0000")");
    auto& newer = stage.Add<SpriteRenderer>(R"("Sprite": "Square", "Color": "#00FF00")");
    // Switching a renderer off and on must not make it the newer one, or the tie in the first case
    // would turn red.
    older.SetEnabled(false);
    older.SetEnabled(true);
    for (const auto& [order, z, top] : cases) {
        newer.SortingOrder = order;
        newer.GetTransform().SetPosition({0, 0, z});
        stage.Draw();
        EXPECT_THAT(stage.At({0, 0}), IsColor(top)) << order << ", " << z;
    }
}

TEST(Renderers, OfAllKindsShareOneDrawCall) {
    RenderStage stage(RenderStage::Files{
        {"Glow.material", R"({"Blend": "Additive", "Properties": {"_Color": "#008000"}})"}});
    for (int i = 0; i < 20; ++i) {
        stage.Add<SpriteRenderer>(R"("Sprite": "Flag")");
        stage.Add<LineRenderer>(R"("Points": [[2, 0], [3, 1]])");
        stage.Add<ParticleSystem>(R"("Sprites": ["Square"], "Burst": 5)", R"("position": [-3, 0])");
        // A material copy for each quad makes sure that batching does not depend on sharing one
        // material object.
        CreateQuad(*stage, "Glow").SharedMaterial =
            stage->GetAssets().Load<Material>("Glow")->Copy();
    }
    stage.Draw();
    EXPECT_EQ(stage.GetGraphics().DrawCalls(), 1);
    // The order must survive the batching. The last flag hides all the glows before it with blue,
    // and only the last quad adds its green of 0x80 on top, which gives #0080FF.
    EXPECT_THAT(stage.At({0.25f, 0}), IsColor("#0080FF"));
}

TEST(Renderer, ChangesOnlyItsOwnCopyOfAMaterial) {
    RenderStage stage(
        RenderStage::Files{{"Red.material", R"({"Properties": {"_Color": "#FF0000"}})"}});
    constexpr auto fields = R"("Sprite": "Square", "Material": "Red")";
    auto& faded = stage.Add<SpriteRenderer>(fields);
    stage.Add<SpriteRenderer>(fields, R"("position": [2, 0])");

    const auto copy = faded.OwnMaterial();
    copy->SetMainColor(copy->MainColor().WithAlpha(0.5f));
    // A second call returns the copy already made, so earlier changes to it are kept.
    EXPECT_EQ(faded.OwnMaterial(), copy);
    stage.Draw();
    EXPECT_THAT(stage.At({0, 0}), IsColor("#800000"));
    EXPECT_THAT(stage.At({2, 0}), IsColor("#FF0000"));
}

class ClippedOverlay final : public Renderer {
public:
    // A null camera stands for the pass that belongs to no camera, where shapes are placed in
    // pixels.
    bool IsSeenBy(const Camera* camera) const override { return camera == nullptr; }
    void Draw(DrawList& list) override {
        // The rectangle is given by two corners, not by a corner and a size: 30 by 10 pixels of
        // the quad remain.
        list.SetClip(Rect{{10, 20}, {40, 30}});
        list.AddQuad(nullptr, {{0, 0}, {200, 100}}, {0, 1, 0});
    }
};

TEST(Renderer, CanDrawAClippedOverlayInPixels) {
    RenderStage stage;
    stage.Add<SpriteRenderer>(R"("Sprite": "Square", "SortingOrder": 9)", R"("scale": 20)");
    stage.Make(R"({"name": "Overlay"})").AddComponent<ClippedOverlay>();
    // The clip is never reset in Draw, so the count is taken from a second picture that follows
    // one which left it set.
    stage.Draw();
    const Bitmap& picture = stage.Draw();
    EXPECT_EQ(CountPixels(picture, IsColor("#00FF00")), 30 * 10);
    EXPECT_THAT(PixelAt(picture, {10, 20}), IsColor("#00FF00"));
}

/// Shapes that damaged numbers sent past any screen, or to no place at all.
class LostOverlay final : public Renderer {
public:
    bool IsSeenBy(const Camera* camera) const override { return camera == nullptr; }
    // The green quad comes first, so any red shape that is not dropped would cover it. The broken
    // clip comes last because it applies to the quads after it, and it must let nothing through.
    void Draw(DrawList& list) override {
        constexpr float none = std::numeric_limits<float>::quiet_NaN();
        const Color red{1, 0, 0};
        list.AddQuad(nullptr, {{0, 0}, {10, 10}}, {0, 1, 0});
        list.AddQuad(nullptr, {{0, 0}, {none, 50}}, red);
        list.AddQuad(nullptr, {{-1e30f, -1e30f}, {1e30f, 1e30f}}, red);
        list.SetClip(Rect{{none, 0}, {none, 100}});
        list.AddQuad(nullptr, {{0, 0}, {200, 100}}, red);
    }
};

TEST(Renderer, LeavesOutWhatLiesFarBeyondTheScreenOrNowhere) {
    RenderStage stage;
    stage.Make(R"({"name": "Overlay"})").AddComponent<LostOverlay>();
    const Bitmap& picture = stage.Draw();
    EXPECT_EQ(CountPixels(picture, IsColor("#00FF00")), 10 * 10);
    EXPECT_EQ(CountPixels(picture, IsColor("#FF0000")), 0);
}

TEST(MeshRenderer, SmoothsItsOutlineButNotItsSeams) {
    RenderStage stage(
        RenderStage::Files{{"Half.material", R"({"Properties": {"_Color": "#FFFFFF80"}})"}});
    auto& quad = CreateQuad(*stage, "Quad");
    quad.GetTransform().SetLocalScale({6, 1, 0});
    quad.GetTransform().SetRotation(RotationAboutZ(20));
    const int softPixels = CountPixels(stage.Draw(), IsGrey());
    // The quad measures 120 by 20 pixels, so about one soft pixel is expected for each of the 280
    // along its outline.
    constexpr double outline = 2 * (120 + 20);
    EXPECT_NEAR(softPixels, outline, outline / 4);

    quad.SharedMaterial = stage->GetAssets().Load<Material>("Half");
    // Half-transparent white on black gives 0x80, and the match accepts up to 0x40 + 0x42 = 0x82.
    // Where the two triangles overlapped along their seam, the pixels would reach about 0xC0.
    EXPECT_EQ(CountPixels(stage.Draw(), Not(IsColor("#404040", 0x42))), 0);
}

TEST(MeshRenderer, ReportsABrokenMeshAndLetsTheOthersDraw) {
    RenderStage stage;
    CreateQuad(*stage, "Broken").Object().GetComponent<MeshFilter>()->SharedMesh->Triangles[0] = 9;
    stage.Add<SpriteRenderer>(R"("Sprite": "Square")");
    stage.Draw();
    EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("Broken")));
    EXPECT_THAT(stage.At({0, 0}), IsColor("#FFFFFF"));
}

TEST(LineRenderer, ClosesALoopEvenlyAtItsWidth) {
    constexpr auto corners = "[-2, -1], [2, -1], [2, 1], [2, 1], [-2, 1]";
    // The loop is closed once by the flag and once by repeating the first point; the doubled
    // corner [2, 1] must do no harm in either case.
    for (const auto* ending : {R"(], "Loop": true)", ", [-2, -1]]"}) {
        RenderStage stage;
        auto& line = stage.Add<LineRenderer>(fmt::format(R"("Points": [{}{})", corners, ending));
        line.SetWidth(0.2f);
        line.WidthMultiplier = 2;
        line.StartColor.A = line.EndColor.A = 0.5f;
        // The line is 0.2 * 2 units or 8 pixels wide around a path of 80 by 40, hence 88 * 48
        // outside less 72 * 32 inside. At half alpha, a joint drawn twice would be brighter and
        // not be counted.
        EXPECT_EQ(CountPixels(stage.Draw(), IsColor("#808080")), 88 * 48 - 72 * 32) << ending;
    }
}

TEST(LineRenderer, HasSmoothEdgesAndScrollsItsTexture) {
    RenderStage stage(
        RenderStage::Files{{"Striped.material", R"({"Properties": {"_MainTex": "Flag"}})"}});
    auto& line = stage.Add<LineRenderer>(R"("Points": [[-4, -1], [4, 1]])");
    line.SetWidth(1);
    EXPECT_GT(CountPixels(stage.Draw(), IsGrey()), 200);

    line.SharedMaterial = stage->GetAssets().Load<Material>("Striped");
    stage.Draw();
    EXPECT_THAT(stage.At({-2, -0.25f}), IsColor("#FF0000"));
    // The point at x = -2 lies about a quarter along the line. Adding 1.5 gives 1.75, which wraps
    // to 0.75 in the blue half; at x = 2, 2.25 wraps to 0.25 in the red corner.
    line.SharedMaterial->TextureOffset = {1.5f, 0};
    stage.Draw();
    EXPECT_THAT(stage.At({-2, -0.25f}), IsColor("#0000FF"));
    EXPECT_THAT(stage.At({2, 0.75f}), IsColor("#FF0000"));
}

TEST(ParticleSystem, EmitsAtItsRateUntilStopped) {
    RenderStage stage;
    auto& particles = stage.Add<ParticleSystem>(R"("Rate": 20, "Lifetime": [2, 2])");
    stage.StepSeconds(1);
    EXPECT_NEAR(particles.ParticleCount(), 20, 1);

    particles.Stop();
    particles.SimulationSpeed = 2;
    // At double speed this adds 1.5 seconds to ages spread from 0 to 1, so the half now older than
    // 2 is gone. The next 0.3 seconds add 0.6 and end even the youngest.
    stage.StepSeconds(0.75f);
    EXPECT_NEAR(particles.ParticleCount(), 10, 1);
    stage.StepSeconds(0.3f);
    EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST(ParticleSystem, MovesAndColoursItsParticles) {
    RenderStage stage;
    stage.Add<ParticleSystem>(R"("Sprites": ["Square"], "Burst": 2, "Rate": 0, "Arms": 2,
        "Direction": [0, 0], "Speed": [2, 2], "Orbit": 90, "Lifetime": [2, 2], "Size": [0.5, 0.5],
        "ColorOverLife": ["#FF0000", "#0000FF"])");
    // The picture shows the middle of the two-second life: colours halfway from red to blue, 2
    // units travelled at speed 2, and the two opposite arms turned by 90 degrees onto the vertical
    // axis.
    stage.Step(59);
    EXPECT_EQ(CountPixels(stage.Draw(), IsColor("#800080")), 2 * 10 * 10);
    EXPECT_THAT(stage.At({0, 2}), IsColor("#800080"));
    EXPECT_THAT(stage.At({0, -2}), IsColor("#800080"));
}

} // namespace
} // namespace ovelin::test
