/*
 * Checks how canvases scale, follow a camera, stack, mask and fade, and how images fill their
 * rectangles. The tests compare captured pixels with colours and, where it matters, ask
 * UserInterface what the pointer would find at the same point, so that drawing and picking are
 * held to one order. Tests that capture pictures construct their world with drawing on.
 */
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/user_interface.h"
#include "interface_world.h"
#include "support/picture/picture.h"

namespace ovelin::test {
namespace {

using Drawing = InterfaceWorld::Drawing;

constexpr Vec2 Middle{200, 150};

/// Red on the left and blue on the right, with a green rim 4 pixels thick.
constexpr const char* Flag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
    <rect width="40" height="20" fill="#0F0"/><rect x="4" y="4" width="16" height="12" fill="#F00"/>
    <rect x="20" y="4" width="16" height="12" fill="#00F"/></svg>)";

// The defaults fit a reference of 1024 by 768 units with the smaller ratio winning: 3072 by 1536
// pixels give 3 and 2, so a unit is 2 pixels and the canvas measures 1536 by 768. MatchHeight 1
// takes the height ratio, 512 / 768, and MatchHeight 0 the width ratio, 1940 / 970 = 2.
TEST(Canvas, ScalesItsUnitsWithTheScreen) {
    const struct {
        std::string Scaler;
        IVec2 Screen;
        Vec2 Size;
    } cases[] = {
        {"{}", {3072, 1536}, {1536, 768}},
        {"{}", {512, 512}, {1024, 1024}},
        {R"({"MatchHeight": 1})", {512, 512}, {768, 768}},
        {R"({"MatchHeight": 0, "ReferenceResolution": [970, 768]})", {1940, 1080}, {970, 540}},
    };
    for (const auto& [scaler, screen, size] : cases) {
        InterfaceWorld world;
        auto& canvas =
            world.Make(R"({"components": {"Canvas": {}, "CanvasScaler": )" + scaler + "}}")
                .RequireComponent<Canvas>();
        world->GetScreen().Size = screen;
        // The canvas takes up the new screen size during a frame.
        world.Step();
        EXPECT_THAT(canvas.GetRect().Size(), IsNear(size)) << scaler;
        // Corner 2 is the top right one. In world space it must meet the screen's edge in pixels,
        // however many units the canvas counts.
        EXPECT_THAT(Vec2(canvas.GetRect().WorldCorners()[2]), IsNear(screen)) << scaler;
    }
}

TEST(Canvas, FollowsItsCameraUntilItIsLeftInTheWorld) {
    InterfaceWorld world(Drawing::On);
    Camera& camera = *Camera::Main(*world);
    auto& image = world.Add<Image>(R"({"components": {"Image": {"Color": "#FF0000"},
        "RectTransform": {"Anchor": "BottomLeft", "Size": [60, 60]}}})");
    world.Root().SetCamera(&camera);
    camera.GetTransform().SetPosition({7, 3, -10});
    camera.OrthographicSize = 15;
    // Neither the camera's place nor its zoom may show: the image stays 60 pixels wide in the
    // screen's corner.
    EXPECT_EQ(CountPixels(Capture(*world), IsColor("#FF0000")), 60 * 60);
    // The image's pivot goes with its BottomLeft anchor, so local coordinates equal screen pixels
    // here.
    EXPECT_THAT(ScreenToLocal(image.Object(), {10, 20}), IsNear({10, 20}));

    world.Root().SetMode(CanvasMode::World);
    // The canvas now stays behind. A half height of 15 units on 300 pixels makes 10 pixels a unit,
    // so moving the camera 10 units left shifts the image 100 pixels right, from 0..60 to
    // 100..160.
    camera.GetTransform().SetPosition({-3, 3, -10});
    const Bitmap picture = Capture(*world);
    EXPECT_THAT(PixelAt(picture, {30, 30}), IsColor("#000000"));
    EXPECT_THAT(PixelAt(picture, {130, 30}), IsColor("#FF0000"));
    EXPECT_THAT(UserInterface::Of(*world).GraphicsAt({130, 30}), testing::ElementsAre(&image));
}

// Below another canvas the scaler has no say: the nested one takes its parent's rectangle at scale
// 1, and does so without a frame passing in between.
TEST(Canvas, GivesUpItsOwnScaleBelowAnother) {
    InterfaceWorld world;
    SceneObject& view = world.Make(R"({"components": {"Canvas": {}, "CanvasScaler": {}}})");
    view.SetParent(&world.Root().Object(), Keep::LocalPlacement);
    EXPECT_EQ(RectTransform::Of(view).WorldCorners(), world.Root().GetRect().WorldCorners());
    EXPECT_EQ(view.GetTransform().LocalScale(), Vec3(1));
}

TEST(Canvas, ShowsOnTopWhatThePointerFindsFirst) {
    InterfaceWorld world(Drawing::On);
    // Checks the picture and the pointer search together, since a user must be able to press what
    // is seen on top.
    const auto expectOnTop = [&world](const Image& image, std::string_view color) {
        EXPECT_THAT(PixelAt(Capture(*world), Middle), IsColor(color));
        EXPECT_EQ(UserInterface::Of(*world).GraphicsAt(Middle).at(0), &image) << color;
    };
    auto& red = world.Add<Image>(R"({"components": {"Image": {"Color": "#FF0000"}}})");
    auto& green = world.Add<Image>(R"({"components": {"Image": {"Color": "#00FF00"}}})");
    expectOnTop(green, "#00FF00");

    // Among siblings the later one lies on top, so moving green to the front of the list puts it
    // below red.
    green.Object().SetSiblingIndex(0);
    expectOnTop(red, "#FF0000");

    auto& nested = green.Object().AddComponent<Canvas>();
    // The order has no effect on a nested canvas until it overrides sorting.
    nested.SortingOrder = 100;
    expectOnTop(red, "#FF0000");
    nested.SetOverridesSorting(true);
    expectOnTop(green, "#00FF00");

    SceneObject& blue = world.Make(R"({"components": {
        "Canvas": {"SortingOrder": 200}, "Image": {"Color": "#0000FF"}}})");
    expectOnTop(blue.RequireComponent<Image>(), "#0000FF");
    // Being shown through a camera outweighs the order: blue drops below the canvases without one,
    // despite its 200 against 100.
    blue.RequireComponent<Canvas>().SetCamera(Camera::Main(*world));
    expectOnTop(green, "#00FF00");

    // Disabling the nested canvas hides the image on its own object too, which leaves red.
    nested.SetEnabled(false);
    expectOnTop(red, "#FF0000");
    nested.SetEnabled(true);
    // Disabling the root hides green as well, although green's canvas sorts by itself.
    world.Root().SetEnabled(false);
    expectOnTop(blue.RequireComponent<Image>(), "#0000FF");

    // Destroys just the canvas component. Its object and children live on, and green's canvas now
    // stands without one above it.
    world.Root().DestroyNow();
    expectOnTop(green, "#00FF00");
}

TEST(Canvas, MasksAndFadesWhatIsBelow) {
    InterfaceWorld world(Drawing::On);
    world.Add<Image>(R"({
        "components": {"RectTransform": {"Size": [40, 20]}, "Mask": {}, "GraphicGroup": {"Alpha": 0.5}},
        "children": [{"components": {"RectTransform": {"Size": [300, 300]}, "Image": {}}}]})");
    // White at half opacity over black gives #808080, and of the 300 by 300 child only the mask's
    // 40 by 20 pixels remain.
    EXPECT_EQ(CountPixels(Capture(*world), IsColor("#808080")), 40 * 20);

    world.MoveTo(Middle);
    EXPECT_TRUE(UserInterface::Of(*world).IsPointerOverInterface());
    // 30 units from the middle is within the child, which reaches 150, but outside the mask, which
    // reaches 20, so the pointer must miss.
    world.MoveTo(Middle + Vec2(30, 0));
    EXPECT_FALSE(UserInterface::Of(*world).IsPointerOverInterface());
}

// The images fill the 400 by 300 screen. Flag stretches whole, so its rim becomes 4 * 10 = 40
// pixels wide and covers x = 15; Frame keeps its rim at 4, or at 32 with BorderScale 8. Keeping
// the aspect leaves a 400 by 200 picture between y = 50 and y = 250.
TEST(Image, StretchesSlicesAndFills) {
    const struct {
        // At FillAmount 0.5 a plain sprite is cut off at x = 200, so 150 is still red. A sliced
        // one is laid out anew in those 200 pixels, which puts blue at 150. Vertically, 0.4 of 300
        // fills up to y = 120.
        std::string Fields;
        Vec2 Point;
        std::string_view Expected;
    } cases[] = {
        {R"("Sprite": "Flag")", {15, 150}, "#00FF00"},
        {R"("Sprite": "Frame")", {15, 150}, "#FF0000"},
        {R"("Sprite": "Frame", "BorderScale": 8)", {15, 150}, "#00FF00"},
        {R"("Sprite": "Flag", "KeepsAspect": true)", {100, 40}, "#000000"},
        {R"("Sprite": "Flag", "KeepsAspect": true)", {100, 60}, "#00FF00"},
        {R"("Sprite": "Flag", "FillAmount": 0.5)", {150, 150}, "#FF0000"},
        {R"("Sprite": "Flag", "FillAmount": 0.5)", {210, 150}, "#000000"},
        {R"("Sprite": "Frame", "FillAmount": 0.5)", {150, 150}, "#0000FF"},
        {R"("FillAmount": 0.4, "FillDirection": "Vertical")", {390, 110}, "#FFFFFF"},
        {R"("FillAmount": 0.4, "FillDirection": "Vertical")", {10, 130}, "#000000"},
    };
    // Both sprites use the same drawing and resolution, so a difference between them comes from
    // the border alone.
    InterfaceWorld world(Drawing::On,
                         {{"Flag.svg", Flag},
                          {"Flag.sprite", R"({"Resolution": 16})"},
                          {"Frame.svg", Flag},
                          {"Frame.sprite", R"({"Border": [4, 4, 4, 4], "Resolution": 16})"}});
    for (const auto& [fields, point, expected] : cases) {
        auto& image = world.Add<Image>(R"({"components": {"Image": {)" + fields + "}}}");
        EXPECT_THAT(PixelAt(Capture(*world), point), IsColor(expected)) << fields;
        // The world is shared by the cases, so the image must go before the next one is drawn.
        image.Object().DestroyNow();
    }
}

} // namespace
} // namespace ovelin::test
