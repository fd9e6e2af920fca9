/*
 * Checks which clip a button starts as the pointer presses, leaves, returns and releases, where in
 * the clip it begins, and that it outlasts the button being hidden. Panel builds a one-button
 * scene around a given sound component, posts pointer events and reads the button's AudioSource
 * after each step.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/platform/input/input.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/widgets/button.h"
#include "foundation/foundation_components.h"
#include "foundation/sounds/gui_button_sounds.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;

// This and OnRelease are bare members of a "components" object, without outer braces, because
// Panel splices them in after the Button.
constexpr const char* Styled = R"("StyledGuiButtonSounds": {"Settings": "DefaultButtonSounds"})";
constexpr const char* OnRelease = R"("GuiButtonSounds": {"DownClip": "SoundButtonDown",
                                     "UpClip": "SoundButtonUp", "ClickInsteadOfUp": false})";

/// A button in the middle of the screen.
struct Panel {
    explicit Panel(std::string_view sounds) {
        RegisterUiComponents(Game->GetComponentRegistry());
        RegisterFoundationComponents(Game->GetComponentRegistry());
        Key = Game.Make(fmt::format(
                            R"({{"components": {{"Canvas": {{}}}}, "children": [{{"components":
                  {{"RectTransform": {{"Size": [100, 100]}}, "Image": {{}}, "Button": {{}}, {}}}}}]}})",
                            sounds))
                  .GetComponentInChildren<Button>();
        Game.Step();
    }

    /// Presses, goes out or in, or releases for each letter. For each it gives 'v' when the down
    /// clip began, '^' for the up clip and '-' for neither.
    std::string Perform(std::string_view gesture) {
        using enum PointerEvent::Kind;
        auto& source = Key->Object().RequireComponent<AudioSource>();
        Vec2 position = Vec2(Game->GetScreen().Size) / 2.0f;
        std::string heard;
        for (const char act : gesture) {
            // The button reaches 50 from its centre, so a shift of 200 takes the pointer well
            // clear of it, and 'i' undoes an earlier 'o'.
            if (act == 'o' || act == 'i') position.x += act == 'o' ? 200 : -200;
            // Silences the previous act's clip, so that whatever plays after the step was begun by
            // this act.
            source.Stop();
            Pointer.Post(
                PointerEvent{act == 'p' ? Press : (act == 'r' ? Release : Move), position});
            Game.Step();
            if (!source.IsPlaying()) heard += '-';
            else heard += source.PlayingClip()->Name() == "SoundButtonDown" ? 'v' : '^';
        }
        return heard;
    }

    // Must stay above Pointer, whose initializer uses it; members are initialized in the order
    // they are declared.
    TestWorld Game;
    Input& Pointer = Game->Add<Input>();
    Button* Key;
};

TEST(ButtonSounds, FollowThePointer) {
    // While the button is held, leaving it sounds like a release and coming back like a press, so
    // "poir" gives "v^v^". In "pori" the up clip has already played on leaving, and the release
    // outside adds nothing.
    const struct {
        const char* Sounds;
        bool IsInteractable;
        const char* Gesture;
        const char* Heard;
    } cases[] = {
        {Styled, true, "proi", "v^--"},    {Styled, true, "poir", "v^v^"},
        {Styled, true, "pori", "v^--"},    {Styled, false, "poir", "----"},
        {OnRelease, true, "poir", "v^v^"}, {OnRelease, true, "por", "v^-"},
    };
    for (const auto& [sounds, isInteractable, gesture, heard] : cases) {
        Panel panel(sounds);
        panel.Key->SetInteractable(isInteractable);
        EXPECT_EQ(panel.Perform(gesture), heard) << gesture << " with " << sounds;
    }
}

TEST(ButtonSounds, BeginAtTheirSkipTime) {
    Panel panel(R"("GuiButtonSounds": {"DownClip": "Tone440", "DownSkipTime": 1, "Pitch": 3})");
    panel.Perform("p");
    // The clip starts at 1 second, and the single step adds 0.05, which is 1/60 of a second at
    // pitch 3.
    EXPECT_NEAR(panel.Key->Object().RequireComponent<AudioSource>().Time(), 1.05, 1e-3);
}

TEST(ButtonSounds, AreHeardWhenTheClickHidesTheButton) {
    Panel panel(Styled);
    panel.Key->Clicked.AddListener([&panel] { panel.Key->Object().SetActive(false); });
    auto& device = panel.Game->Get<AudioDevice>();
    panel.Perform("p");
    // Lets a second pass before recording, to keep the beginning of the down clip out of what is
    // measured.
    panel.Game.StepSeconds(1);

    device.StartRecording();
    panel.Perform("r");
    panel.Game.StepSeconds(0.2f);
    EXPECT_TRUE(std::ranges::any_of(device.TakeRecording(),
                                    [](StereoSample sample) { return sample.Left > 0.05f; }));
}

} // namespace
} // namespace ovelin::test
