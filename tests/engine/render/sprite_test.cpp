/*
 * Checks how sprites get from their files to the screen: size, pivot, transparency, borders,
 * sharpness, and the reuse and packing of their pixels. Files given to a RenderStage are joined by
 * its own Square.svg and Flag.svg, and a ".sprite" file adds settings to the picture of the same
 * name. The tests draw and then probe single points or count pixels; the last one loads damaged
 * files and reads the error.
 */
#include "engine/platform/window.h"
#include "engine/render/material.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "render_stage.h"

namespace ovelin::test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Sprite, StandsUprightAtItsSizeAroundItsPivot) {
    // The flag is 2 by 1 units. Around its centre that puts the lower left corner at (-1, -0.5);
    // with the pivot at the upper left it lies at (0, -1).
    const struct {
        std::string_view data;
        Vec2 lowerLeft;
    } cases[] = {{"{}", {-1, -0.5f}}, {R"({"Pivot": [0, 1]})", {0, -1}}};

    for (const auto& [data, lowerLeft] : cases) {
        RenderStage stage(RenderStage::Files{{"Flag.sprite", std::string(data)}});
        stage.Add<SpriteRenderer>(R"("Sprite": "Flag")");

        EXPECT_EQ(CountPixels(stage.Draw(), Not(IsColor("#000000"))), 40 * 20) << data;
        // Red in the upper left alone tells a flipped or mirrored sprite from an upright one.
        EXPECT_THAT(stage.At(lowerLeft + Vec2(0.1f, 0.9f)), IsColor("#FF0000")) << data;
        EXPECT_THAT(stage.At(lowerLeft + Vec2(0.1f, 0.1f)), IsColor("#0000FF")) << data;
        EXPECT_THAT(stage.At(lowerLeft + Vec2(1.9f, 0.9f)), IsColor("#0000FF")) << data;
    }
}

TEST(Sprite, IsReadFromAPngWithItsTransparency) {
    Bitmap pixels({40, 40});
    for (int y = 0; y < 20; ++y) {
        // The colour is already multiplied by its alpha: 128 is full green at half strength. Over
        // red this gives 255 - 128 = 127 red and the whole 128 green, #7F8000; multiplied again,
        // the green would be only 64.
        for (int x = 0; x < 40; ++x) pixels.At(x, y) = {0, 128, 0, 128};
    }
    const TempFolder folder;
    SavePng(pixels, folder.Path() / "Half.png");

    RenderStage stage(RenderStage::Files{{"Half.png", ReadFile(folder.Path() / "Half.png")},
                                         {"Half.sprite", R"({"PixelsPerUnit": 20})"}});
    stage.View->BackgroundColor = {1, 0, 0};
    stage.Add<SpriteRenderer>(R"("Sprite": "Half")");
    stage.Draw();
    EXPECT_THAT(stage.At({0.9f, 0.9f}), IsColor("#7F8000"));
    EXPECT_THAT(stage.At({0, -0.5f}), IsColor("#FF0000"));
}

TEST(Sprite, FadesOutWithoutADarkFringe) {
    RenderStage stage(RenderStage::Files{
        {"Dot.svg", Svg(20, 20, R"(<circle cx="10" cy="10" r="8" fill="#FFF"/>)")}});
    // White on white must vanish. If the black of transparent pixels were mixed into the soft
    // edge, it would show as a darker ring.
    stage.View->BackgroundColor = Color::White();
    stage.Add<SpriteRenderer>(R"("Sprite": "Dot")", R"("scale": 20)");
    EXPECT_EQ(CountPixels(stage.Draw(), Not(IsColor("#FFFFFF", 1))), 0);
}

TEST(Sprite, KeepsItsBordersWhenSliced) {
    RenderStage stage(RenderStage::Files{
        {"Frame.svg", Svg(100, 100, R"(<rect width="100" height="100" fill="#F00"/>
                      <rect x="20" y="20" width="60" height="60" fill="#0F0"/>)")},
        {"Frame.sprite", R"({"Border": [40, 40, 40, 40]})"}});
    stage.Add<SpriteRenderer>(R"("Sprite": "Frame", "Size": [8, 4])");
    stage.Draw();
    EXPECT_THAT(stage.At({-3.9f, 0}), IsColor("#FF0000"));
    // This point is 0.3 units or 30 picture pixels from both edges, past the red band of 20. Had
    // the whole frame been stretched to 8 by 4, it would still lie in the red.
    EXPECT_THAT(stage.At({-3.7f, 1.7f}), IsColor("#00FF00"));
    EXPECT_THAT(stage.At({0, 1.9f}), IsColor("#FF0000"));
}

TEST(Sprite, IsSharpAfterTheWindowHasGrown) {
    RenderStage stage;
    stage.Add<SpriteRenderer>(R"("Sprite": "Flag")");
    stage.View->OrthographicSize = 3.84f;
    stage.Draw();

    // The view now has 2304 / 7.68 = 300 pixels to a unit instead of 13, with the sprite's centre
    // at x = 400. Red must turn to blue between two neighbouring pixels, which an enlarged small
    // raster would blur.
    stage->Get<Window>().Resize({800, 2304});
    const Bitmap& picture = stage.Draw();
    EXPECT_THAT(PixelAt(picture, {399, 1200}), IsColor("#FF0000"));
    EXPECT_THAT(PixelAt(picture, {400, 1200}), IsColor("#0000FF"));
}

TEST(Sprite, IsNotRasterisedAgainOncePreloaded) {
    RenderStage stage;
    stage.GetGraphics().PreloadSprites({"Flag"});
    EXPECT_EQ(stage.GetGraphics().RasterisedSprites(), 1);
    // No renderer uses the flag yet, so what was preloaded has to outlast this unloading.
    stage->GetAssets().UnloadUnused();

    auto& flag = stage.Add<SpriteRenderer>(R"("Sprite": "Flag")");
    for (const float scale : {0.5f, 2.0f, 4.0f}) {
        flag.GetTransform().SetLocalScale(Vec3(scale));
        stage.Draw();
        EXPECT_THAT(stage.At(Vec2(-0.5f, 0.25f) * scale), IsColor("#FF0000")) << scale;
    }
    EXPECT_EQ(stage.GetGraphics().RasterisedSprites(), 1);
}

TEST(Sprite, KeepsItsPixelsWhenOthersFillItsPage) {
    RenderStage stage;
    constexpr int count = 80;
    for (int i = 0; i < count; ++i) {
        // Each sprite is 2 pixels wide and starts at pixel 20 + 2 * i. Its red of 3 * i, at most
        // 237, tells it from all the others.
        auto& renderer = stage.Add<SpriteRenderer>(R"("Size": [0.1, 1])");
        const Pixel red{static_cast<std::uint8_t>(3 * i), 0, 0, 255};
        renderer.Sprite = std::make_shared<Sprite>(Bitmap({250, 256 - i}, red));
        renderer.GetTransform().SetPosition({static_cast<float>(i) * 0.1f - 3.95f, 0, 0});
    }
    const Bitmap& picture = stage.Draw();
    // More than one draw call shows that the sprites did not fit on a single page.
    EXPECT_GT(stage.GetGraphics().DrawCalls(), 1);
    for (int i = 0; i < count; ++i) EXPECT_EQ(PixelAt(picture, {20 + 2 * i, 50}).R, 3 * i);
}

TEST(RenderAssets, NameTheFileThatIsDamaged) {
    const struct {
        std::string file;
        std::string content;
        std::string_view problem;
    } cases[] = {
        {"Bad.svg", "<html>", "Bad.svg: is no picture"},
        {"Bad.svg", Svg(100, 100000, ""), "Bad.svg: is no picture"},
        {"Bad.png", "\x89PNG", "Bad.png: is no picture"},
        {"Flag.sprite", R"({"Border": [150, 0, 150, 0]})", "Border does not fit"},
        {"Flag.sprite", R"({"PixelsPerUnit": 0})", "PixelsPerUnit must be"},
        {"Bad.material", R"({"Colour": 1})", "Bad.material: Colour"},
        {"Bad.material", R"({"Properties": {"_MainTex": "None"}})", "no picture \"None.svg\""},
    };
    for (const auto& test : cases) {
        RenderStage stage(RenderStage::Files{{test.file, test.content}});
        // The extension chooses the asset type; both are loaded by the name without it, so the
        // error has to supply the full file name.
        const auto load = [&] {
            const std::filesystem::path file = test.file;
            if (file.extension() == ".material") stage->GetAssets().Load<Material>(file.stem());
            else stage->GetAssets().Load<Sprite>(file.stem());
        };
        EXPECT_THAT(ErrorOf(load), HasSubstr(test.problem));
    }
}

} // namespace
} // namespace ovelin::test
