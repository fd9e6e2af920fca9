/*
 * Checks that layout groups place their children and that size fitters wrap their content. Layout
 * is worked out during a frame, so a test changes something, steps the world once and reads the
 * resulting rectangles. One step must also be enough where a fitted text sits inside a fitted
 * group.
 */
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/text/text.h"
#include "interface_world.h"

namespace ovelin::test {
namespace {

// Gives the bottom left corner. The child is looked up by name and must exist.
Vec2 CornerOf(SceneObject& parent, std::string_view child) {
    return Vec2(RectTransform::Of(*parent.Find(child)).WorldCorners()[0]);
}

TEST(LayoutGroup, LinesUpItsActiveChildren) {
    // Side by side the children need 40 + 10 + 60 = 110 units, so centring starts at (400 - 110) /
    // 2 = 145 and the second follows at 195. From the bottom left the padding gives 1 and 2, then
    // 1 + 40 + 10 = 51. Downwards from the top right, the second lies at 300 - 20 - 10 - 40 = 230.
    const struct {
        std::string Fields;
        Vec2 First;
        Vec2 Second;
    } cases[] = {
        {R"("Align": "Center")", {145, 140}, {195, 130}},
        {R"("Align": "BottomLeft", "Padding": [1, 2, 3, 4])", {1, 2}, {51, 2}},
        {R"("Align": "TopRight", "Direction": "Vertical")", {360, 280}, {340, 230}},
    };
    InterfaceWorld world;
    for (const auto& [fields, first, second] : cases) {
        SceneObject& group = world
                                 .Add<LayoutGroup>(R"({"children": [
            {"name": "Background", "components": {"Image": {}}},
            {"name": "First", "components": {"RectTransform": {"Size": [40, 20], "Pivot": [0, 1]}}},
            {"active": false, "components": {"RectTransform": {"Size": [99, 99]}}},
            {"name": "Second", "components": {"RectTransform": {"Size": [60, 40]}}}],
            "components": {"LayoutGroup": {"Spacing": 10, )" +
                                                   fields + "}}}")
                                 .Object();
        world.Step();
        EXPECT_THAT(CornerOf(group, "First"), IsNear(first)) << fields;
        EXPECT_THAT(CornerOf(group, "Second"), IsNear(second)) << fields;
        // A child without a RectTransform of its own in the file is not lined up and keeps to the
        // group's corner. The inactive child takes no room either, and First's unusual pivot does
        // not shift it.
        EXPECT_THAT(CornerOf(group, "Background"), IsNear({0, 0})) << fields;
    }
}

TEST(SizeFitter, WrapsACloudRoundItsTextWithinAFrameEvenWhileHidden) {
    InterfaceWorld world;
    // Sizes must be right while nothing is shown, so the whole test runs on a disabled canvas.
    world.Root().SetEnabled(false);
    auto& text = world.Add<Text>(R"({
        "components": {"RectTransform": {}, "LayoutGroup": {"Padding": [10, 5, 10, 5]}, "SizeFitter": {}},
        "children": [{"components": {"RectTransform": {}, "Text": {}, "SizeFitter": {"MaxWidth": 200}}}]})");
    const RectTransform& cloud = RectTransform::Of(*text.Object().Parent());

    text.SetText("Cells divide into the sockets beside them");
    world.Step();
    const Vec2 fullSize = text.GetRect().Size();
    EXPECT_LE(fullSize.x, 200);
    // The fitted rectangle is exactly the size of the laid out lines, so nothing overflows.
    EXPECT_EQ(text.Layout().Size(), fullSize);
    EXPECT_FALSE(text.Overflows());
    // The padding of 10, 5, 10, 5 adds 20 across and 10 upwards.
    EXPECT_THAT(cloud.Size(), IsNear(fullSize + Vec2(20, 10)));

    text.SetText("Ce");
    world.Step();
    // The cloud must shrink again with its text, not just grow.
    EXPECT_LT(cloud.Size().x, 70);

    // A minimum size keeps the short text's rectangle as large as the long one's, and the cloud
    // follows.
    text.Object().RequireComponent<SizeFitter>().MinSize = fullSize;
    world.Step();
    EXPECT_THAT(cloud.Size(), IsNear(fullSize + Vec2(20, 10)));
}

} // namespace
} // namespace ovelin::test
