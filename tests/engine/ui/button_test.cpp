/*
 * Drives buttons and toggles with simulated pointer input on a 400 by 300 screen and checks which
 * events reach them and how they look. A test adds a widget to the root canvas, sends presses,
 * moves and releases that take a frame apiece, and then compares recorded words, click counts,
 * active flags or pixel counts. The tables build a new world for each case, so neither pointer
 * state nor objects carry over from one row to the next.
 */
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "interface_world.h"
#include "support/picture/picture.h"

namespace ovelin::test {
namespace {

using testing::ElementsAre;

// The button is centred and 100 units wide and high, so it spans 150 to 250 across and 100 to 200
// up. On is its middle, and Off lies outside it.
constexpr Vec2 On{200, 150};
constexpr Vec2 Off{20, 20};

/// The pointer finds the child, not the button's own object.
constexpr std::string_view PlainButton = R"({
    "components": {"RectTransform": {"Size": [100, 100]}, "Button": {}},
    "children": [{"components": {"Image": {}}}]})";

// Appends a word per callback, so that one comparison checks which events came, how often and in
// what order.
struct Recorder final : Component, IPointerListener {
    void OnPointerEnter() override { Heard += "enter "; }
    void OnPointerExit() override { Heard += "exit "; }
    void OnPointerDown(Vec2 /*position*/) override { Heard += "down "; }
    void OnPointerUp() override { Heard += "up "; }
    void OnPointerClick() override { Heard += "click "; }

    std::string Heard;
};

// A press that leaves the button still ends in "up" there, but clicks only if the pointer is back
// on it at release. A press begun outside yields neither "down" nor "up" when it is dragged on,
// just "enter".
TEST(Pointer, ClicksOnlyWhatItWasPressedAndReleasedOn) {
    const struct {
        Vec2 Press, Via, Release;
        std::string_view Heard;
    } cases[] = {
        {On, On, On, "enter down up click "},
        {On, Off, Off, "enter down exit up "},
        {On, Off, On, "enter down exit enter up click "},
        {Off, On, On, "enter "},
    };
    for (const auto& [press, via, release, heard] : cases) {
        InterfaceWorld world;
        // The recorder sits beside the Button on the parent object, while the pointer hits the
        // child image, so the events must find their way up.
        const auto& recorder = world.Add<Button>(PlainButton).Object().AddComponent<Recorder>();
        // With a single frame the drag is a press followed by one move straight to `via`.
        world.Drag(press, via, 1);
        world.Release(release);
        EXPECT_EQ(recorder.Heard, heard);
    }
}

TEST(Button, IsClickedOnlyWhileNothingStandsInTheWay) {
    const struct {
        std::string_view Situation;
        // Runs between press and release, so the press has already landed on a working button and
        // what is tested is whether the release still clicks.
        void (*Arrange)(InterfaceWorld&, Button&);
        int Clicks;
    } cases[] = {
        {"free", [](InterfaceWorld&, Button&) {}, 1},
        {"below a text",
         [](auto& world, auto&) {
             // `world` has a deduced type here, so `template` is needed for the angle bracket to
             // open an argument list. The text is added after the button and still lets the
             // pointer through, unlike the image in the next case.
             world.template Add<Component>(R"({"components": {"Text": {}}})");
         },
         1},
        {"below an image",
         [](auto& world, auto&) {
             world.template Add<Component>(R"({"components": {"Image": {}}})");
         },
         0},
        {"not interactable", [](auto&, auto& button) { button.SetInteractable(false); }, 0},
        {"scaled to nothing",
         [](auto&, auto& button) { button.GetTransform().SetLocalScale(Vec3(0)); }, 0},
        {"on a hidden canvas", [](auto& world, auto&) { world.Root().SetEnabled(false); }, 0},
        {"destroyed", [](auto&, auto& button) { button.Object().DestroyNow(); }, 0},
    };
    for (const auto& [situation, arrange, expected] : cases) {
        InterfaceWorld world;
        auto& button = world.Add<Button>(PlainButton);
        int clicks = 0;
        button.Clicked.AddListener([&clicks] { ++clicks; });
        world.Press(On);
        arrange(world, button);
        // Gives the change a frame of its own before the release arrives.
        world.Step();
        world.Release(On);
        EXPECT_EQ(clicks, expected) << situation;
    }
}

// The listener destroys the canvas, and with it the button and the recorder beside it, while the
// click is still being delivered. The second click then meets an interface without its root.
TEST(Button, MayDestroyItsOwnCanvas) {
    InterfaceWorld world;
    // A handle turns false once its object is gone, which a plain reference could not show.
    const Handle<Button> button = world.Add<Button>(PlainButton);
    button->Object().AddComponent<Recorder>();
    button->Clicked.AddListener([&world] { world.Root().Object().DestroyNow(); });
    world.Click(On);
    world.Click(On);
    EXPECT_FALSE(button);
}

TEST(Button, LooksPressedAndDisabled) {
    InterfaceWorld world(InterfaceWorld::Drawing::On);
    auto& button = world.Add<Button>(PlainButton);
    const auto settledPixels = [&world](std::string_view color) {
        // Waits 0.2 seconds so that a gradual change of look has ended before pixels are counted.
        world.StepSeconds(0.2f);
        return CountPixels(Capture(*world), IsColor(color));
    };
    world.Press(On);
    // The pressed button is drawn 3 pixels smaller on each side as well as darker: 100 - 2 * 3 =
    // 94.
    EXPECT_EQ(settledPixels("#D9D9D9"), 94 * 94);
    // The pointer is still held down here; leaving the button is enough to restore its full size
    // and colour.
    world.MoveTo(Off);
    EXPECT_EQ(settledPixels("#FFFFFF"), 100 * 100);
    button.SetInteractable(false);
    world.MoveTo(On);
    EXPECT_EQ(settledPixels("#595959"), 100 * 100);
}

// The mark is found by its name below the toggle, and its active state follows the toggle's value
// from the start.
TEST(Toggle, FlipsAndShowsItsMark) {
    InterfaceWorld world;
    auto& toggle = world.Add<Toggle>(R"({"components": {"Image": {}, "Toggle": {"Mark": "Tick"}},
        "children": [{"name": "Tick"}]})");
    const SceneObject& mark = *toggle.Object().Find("Tick");
    EXPECT_FALSE(mark.IsActive());
    world.Click(On);
    EXPECT_TRUE(toggle.IsOn() && mark.IsActive());
    world.Click(On);
    EXPECT_FALSE(toggle.IsOn() || mark.IsActive());
}

// B is the later sibling, 9 by 9 units in the middle of the group, so both clicks land on B and
// not on A behind it. A must report first, and the second click must change nothing, since B is
// already on.
TEST(Toggle, InAGroupSwitchesTheOtherOffFirst) {
    InterfaceWorld world;
    const auto& group = world.Add<ToggleGroup>(R"({
        "components": {"RectTransform": {"Anchor": "Fill"}, "ToggleGroup": {}}, "children": [
            {"name": "A", "components": {"Image": {}, "Toggle": {"IsOn": true}}},
            {"name": "B", "components": {"Image": {}, "Toggle": {}, "RectTransform": {"Size": [9, 9]}}}]})");
    std::vector<std::string> heard;
    for (Toggle* toggle : group.Object().GetComponentsInChildren<Toggle>()) {
        toggle->ValueChanged.AddListener([&heard, toggle](bool isOn) {
            heard.push_back(toggle->Object().Name + (isOn ? " on" : " off"));
        });
    }
    world.Click(On);
    world.Click(On);
    EXPECT_THAT(heard, ElementsAre("A off", "B on"));
}

} // namespace
} // namespace ovelin::test
