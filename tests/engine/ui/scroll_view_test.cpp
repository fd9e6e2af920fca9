/*
 * Drags, throws, taps and wheels a scroll view and checks how far its content moves and whether
 * the button inside it is clicked. The fixture holds a horizontal strip with 1400 - 400 = 1000
 * units to scroll, and its tests read the distance through Scrolled. Time is stepped explicitly,
 * so gliding and springing back can be watched after the pointer is released.
 */
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "interface_world.h"

namespace ovelin::test {
namespace {

/// A strip of 1400 units, all of it one button, in a view 400 wide with a bar along the bottom.
class ScrollViewTest : public testing::Test {
protected:
    // Steps once so that the view has had a frame before a test touches it.
    ScrollViewTest() {
        Content.Object().RequireComponent<Button>().Clicked.AddListener([this] { ++Clicks; });
        Game.Step();
    }

    // The strip moves left as the view scrolls on, hence the sign: 0 is the start and 1000 the
    // end.
    float Scrolled() const { return -Content.AnchoredPosition().x; }

    // Must stay the first member: View is made in it, and Content and Bar are looked up in View,
    // in the order of declaration.
    InterfaceWorld Game;
    SceneObject& View = Game.Add<ScrollView>(R"({
        "components": {"Mask": {}, "ScrollView": {"Content": "Strip", "Scrollbar": "Bar"}},
        "children": [
            {"name": "Strip", "components": {
                "RectTransform": {"Anchor": "Left", "Size": [1400, 200]}, "Image": {}, "Button": {}}},
            {"name": "Bar", "components": {
                "RectTransform": {"Anchor": "FillBottom", "Size": [0, 20]}, "Image": {},
                "Scrollbar": {"Thumb": "Thumb"}},
             "children": [{"name": "Thumb", "components": {"RectTransform": {}}}]}]})")
                            .Object();
    RectTransform& Content = RectTransform::Of(*View.Find("Strip"));
    Scrollbar& Bar = View.Find("Bar")->RequireComponent<Scrollbar>();
    int Clicks = 0;
};

TEST_F(ScrollViewTest, ADragScrollsAndNeverClicks) {
    // Moves 4 units a frame across and a little upwards; the upward part must be ignored.
    Game.Drag({300, 150}, {100, 170}, 50);
    EXPECT_THAT(Content.AnchoredPosition(), IsNear({-200, 0}));
    // 200 of 1000 units.
    EXPECT_NEAR(Bar.Value(), 0.2f, 1e-4f);
    // Returns to where it was pressed, so the release is over the button and would click if the
    // drag had not claimed the press.
    Game.MoveTo({300, 150});
    Game.Release({300, 150});
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ScrollViewTest, AnUnsteadyTapClicksAndDoesNotScroll) {
    // Three units in all are too few to count as a drag, so the button keeps its press.
    Game.Drag({300, 150}, {297, 151}, 3);
    Game.Release({297, 151});
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, AThrowGlidesOnUntilItIsCaught) {
    Game.Drag({300, 150}, {100, 150}, 10);
    Game.Release({90, 150});
    Game.Step(5);
    const float caughtAt = Scrolled();
    // The pointer itself covers just 210 units, so the rest comes from gliding.
    EXPECT_GT(caughtAt, 260);

    // The press stops the strip where it is, and this click must not reach the button.
    Game.Click({200, 150});
    Game.StepSeconds(1);
    EXPECT_NEAR(Scrolled(), caughtAt, 0.01f);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ScrollViewTest, ADragThatPausedDoesNotGlide) {
    Game.Drag({300, 150}, {100, 150}, 10);
    // The pointer rests before it is let go, which must wear off the speed of the drag.
    Game.StepSeconds(0.3f);
    Game.Release({100, 150});
    Game.StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 200, 0.5f);
}

TEST_F(ScrollViewTest, SpringsBackFromPastItsEnds) {
    Game.Drag({50, 150}, {350, 150}, 10);
    // Pulled 300 units past its start, the strip gives way by less than half of that.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Game.Release({350, 150});
    Game.StepSeconds(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    // Turning the wheel down scrolls this horizontal view forwards, as does a sideways turn to the
    // right. The large second turn must stop at the end.
    Game.Send(WheelEvent{{0, -1}});
    Game.StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 140, 10);
    Game.Send(WheelEvent{{20, 0}});
    Game.StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 1000, 0.01f);
}

TEST_F(ScrollViewTest, FollowsItsScrollbarAtOnce) {
    // Values beyond 1 are clamped, so this is the end of the strip.
    Bar.SetValue(7);
    EXPECT_NEAR(Scrolled(), 1000, 0.01f);
    const auto thumb = RectTransform::Of(*View.Find("Bar/Thumb")).WorldCorners();
    // The thumb takes the same share of the bar as the view does of the strip, about 114 units.
    const float thumbWidth = 400.0f * 400 / 1400;
    EXPECT_THAT(Vec2(thumb[0]), IsNear({400 - thumbWidth, 0}));
    EXPECT_THAT(Vec2(thumb[2]), IsNear({400, 20}));

    // The thumb can travel 400 - 114 = 286 units. Dragging it back half of that takes the value
    // from 1 to 0.5.
    Game.Drag({390, 10}, {390 - (400 - thumbWidth) / 2, 10}, 3);
    EXPECT_NEAR(Scrolled(), 500, 0.1f);
}

TEST(ScrollView, ScrollsDownwardsAndCentresWhatIsTooShort) {
    InterfaceWorld world;
    const auto& view = world.Add<ScrollView>(R"({
        "components": {"Image": {}, "ScrollView": {"Content": "List", "Direction": "Vertical"}},
        "children": [{"name": "List", "position": [0, -250],
                      "components": {"RectTransform": {"Size": [100, 800]}}}]})");
    RectTransform& list = RectTransform::Of(*view.Object().Find("List"));
    // The list starts with its top at the view's top, as (300 - 800) / 2 = -250. Dragging up by
    // 100 brings it to -150, and the sideways part is ignored.
    world.Drag({200, 50}, {230, 150}, 5);
    EXPECT_THAT(list.AnchoredPosition(), IsNear({0, -150}));

    world.Release({230, 150});
    // Now shorter than the view, it has nothing to scroll and settles in the middle.
    list.SetSize({100, 100});
    world.StepSeconds(2);
    EXPECT_THAT(list.AnchoredPosition(), IsNear({0, 0}));
}

} // namespace
} // namespace ovelin::test
