/*
 * Checks where rectangles lie for given anchors, pivots, sizes and margins, and that RectTransform
 * and Transform describe the same place. A change through either one, or to the parent's size,
 * must show in the other without a frame being stepped. The root canvas of 400 by 300 units is the
 * outermost parent.
 */
#include "engine/ui/rect_transform.h"
#include "interface_world.h"

namespace ovelin::test {
namespace {

// Its position counts from the parent's top right corner to its own, since a named anchor sets the
// pivot too.
constexpr std::string_view Corner = R"({"position": [-10, -20], "components": {
    "RectTransform": {"Anchor": "TopRight", "Size": [40, 30]}}})";

TEST(RectTransform, LiesWhereItsFileSays) {
    // In the middle, 200 + 5 - 50 = 155 is the left edge. With the anchor at a quarter and the
    // pivot on the right, 100 + 5 is the right edge. Margins run left, bottom, right, top, and the
    // position shifts the result: 400 - 3 + 5 = 402. Along a stretched side the size is added to
    // the parent's, so -20 leaves 380. Four anchor numbers are the lower and the upper corner.
    const struct {
        std::string Fields;
        Rect Expected;
    } cases[] = {
        {R"("Size": [100, 50])", {{155, 130}, {255, 180}}},
        {R"("Anchor": "TopLeft", "Size": [100, 50])", {{5, 255}, {105, 305}}},
        {R"("Anchor": [0.25, 0], "Pivot": [1, 0], "Size": [100, 50])", {{5, 5}, {105, 55}}},
        {R"("Anchor": "Fill", "Margins": [1, 2, 3, 4])", {{6, 7}, {402, 301}}},
        {R"("Anchor": "FillBottom", "Size": [-20, 50])", {{15, 5}, {395, 55}}},
        {R"("Anchor": [0.5, 0, 1, 0.5])", {{205, 5}, {405, 155}}},
    };
    InterfaceWorld world;
    for (const auto& [fields, expected] : cases) {
        const auto corners = world
                                 .Add<RectTransform>(R"({"position": [5, 5], "components": {
                                     "RectTransform": {)" +
                                                     fields + "}}}")
                                 .WorldCorners();
        EXPECT_THAT(Vec2(corners[0]), IsNear(expected.Min)) << fields;
        EXPECT_THAT(Vec2(corners[2]), IsNear(expected.Max)) << fields;
    }
}

TEST(RectTransform, AgreesWithItsTransformAtOnce) {
    InterfaceWorld world;
    auto& parent =
        world.Add<RectTransform>(R"({"components": {"RectTransform": {"Size": [200, 100]}}})");
    SceneObject& child = world.Make(Corner, &parent.Object());
    auto& rect = child.RequireComponent<RectTransform>();
    Transform& place = child.GetTransform();
    // The parent's pivot is its centre, so its top right corner is at 100, 50, and the offset of
    // -10, -20 leads to 90, 30.
    EXPECT_THAT(Vec2(place.LocalPosition()), IsNear({90, 30}));

    rect.SetAnchoredPosition({0, 0});
    EXPECT_THAT(Vec2(place.LocalPosition()), IsNear({100, 50}));

    place.SetLocalPosition({70, 50, 3});
    // Setting the local position works backwards to the offset: 70 - 100 = -30.
    EXPECT_THAT(rect.AnchoredPosition(), IsNear({-30, 0}));

    parent.SetSize({400, 200});
    // The offset of -30, 0 is kept from the corner, which is now at 200, 100. Depth stays as it
    // was set.
    EXPECT_EQ(place.LocalPosition(), Vec3(170, 100, 3));
}

TEST(RectTransform, KeepsWhatIsAskedUnderANewParent) {
    InterfaceWorld world;
    auto& panel = world.Add<RectTransform>(
        R"({"position": [30, 0], "components": {"RectTransform": {"Size": [200, 100]}}})");

    auto& anchored = world.Add<RectTransform>(Corner);
    // Keeps the offset, so the object moves: the panel's corner is at 330, 200, less 10 and 20.
    anchored.Object().SetParent(&panel.Object(), Keep::LocalPlacement);
    EXPECT_THAT(Vec2(anchored.GetTransform().Position()), IsNear({320, 180}));

    auto& still = world.Add<RectTransform>(Corner);
    // Keeps the place on the screen instead, 400 - 10 and 300 - 20, whatever offset that takes.
    still.Object().SetParent(&panel.Object(), Keep::WorldPlacement);
    EXPECT_THAT(Vec2(still.GetTransform().Position()), IsNear({390, 280}));
}

} // namespace
} // namespace ovelin::test
