/*
 * Types into input fields as a user would and checks their text, their events and the place of the
 * caret. AddField builds the field used throughout; a click gives it the keyboard, and keystrokes
 * sent to the world then reach it, one per frame. Pixel checks find the caret by its colour.
 */
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/input_field.h"
#include "interface_world.h"
#include "support/picture/picture.h"

namespace ovelin::test {
namespace {

using testing::ElementsAre;

// The field spans 100 to 300 across, so a click here lies beyond any short text and puts the caret
// at its end.
constexpr Vec2 RightEnd{295, 150};

// `fields` is spliced in after the last field of InputField, so it must be empty or begin with a
// comma. The image is fully transparent, which leaves the black background visible behind the
// caret.
InputField& AddField(InterfaceWorld& world, const std::string& fields = "") {
    return world.Add<InputField>(R"({"children": [
        {"name": "Hint"}, {"name": "Label", "components": {"Text": {"Align": "Left"}}}],
        "components": {"RectTransform": {"Size": [200, 80]}, "Mask": {}, "Image": {"Color": "#00000000"},
            "InputField": {"Label": "Label", "Placeholder": "Hint")" +
                                 fields + "}}}");
}

TEST(InputField, EditsAtItsCaret) {
    const auto typed = [](std::string text) { return Keystroke{Key::None, std::move(text)}; };
    const auto key = [](Key code) { return Keystroke{code, ""}; };
    // Editing counts characters, not bytes: Backspace takes the whole "а" of "Щука", and a limit
    // of 3 keeps "ёжи". Keys at either end of an empty text do nothing. On a single line, typed
    // breaks and tabs are dropped and Enter ends the editing, so "c" is lost. On several lines, Up
    // from column 3 lands at the end of the shorter "a".
    const struct {
        std::string Fields;
        std::vector<Keystroke> Keys;
        std::string_view Expected;
    } cases[] = {
        {"", {typed("Щука"), key(Key::Backspace), key(Key::Left), typed("ч")}, "Щучк"},
        {"", {typed("abc"), key(Key::Home), key(Key::Delete), key(Key::Right), typed("-")}, "b-c"},
        {"",
         {key(Key::Left), key(Key::Backspace), key(Key::Right), key(Key::Delete), typed("a")},
         "a"},
        {"", {typed("a\n\tb"), key(Key::Enter), typed("c")}, "ab"},
        {R"(, "CharacterLimit": 3)", {typed("ёжики")}, "ёжи"},
        {R"(, "DigitsOnly": true)", {typed("-1a 2")}, "12"},
        {R"(, "MultiLine": true)",
         {typed("a"), key(Key::Enter), typed("bbb"), key(Key::Up), typed("c")},
         "ac\nbbb"},
    };
    for (const auto& [fields, keys, expected] : cases) {
        InterfaceWorld world;
        const InputField& field = AddField(world, fields);
        // Sent before the field has been clicked, so none of it may turn up in the text.
        world.Type("unheard");
        world.Click(RightEnd);
        for (const Keystroke& keystroke : keys) world.Send(keystroke);
        EXPECT_EQ(field.GetText(), expected);
    }
}

TEST(InputField, TellsOfChangesAndPutsItsCaretWhereItIsPressed) {
    InterfaceWorld world;
    InputField& field = AddField(world);
    std::vector<std::string> changes;
    field.TextChanged.AddListener([&changes](const std::string& text) { changes.push_back(text); });
    EXPECT_TRUE(field.Object().Find("Hint")->IsActive());

    field.SetText("mm");
    // The same text again is no change and must not be reported.
    field.SetText("mm");
    // The text starts at x = 100, and 25 units further lies between the two letters, hence "mim".
    world.Click({125, 150});
    world.Type("i");
    // Moving the caret is not a change of text either.
    world.Hit(Key::End);
    EXPECT_THAT(changes, ElementsAre("mm", "mim"));
    EXPECT_FALSE(field.Object().Find("Hint")->IsActive());
}

TEST(InputField, EndsItsEditingOnce) {
    // Ways to end the editing: two keys, a press elsewhere, and hiding, disabling or destroying
    // the field.
    void (*const endings[])(InterfaceWorld&, InputField&) = {
        [](auto& world, auto&) { world.Hit(Key::Enter); },
        [](auto& world, auto&) { world.Hit(Key::Escape); },
        [](auto& world, auto&) {
            world.Press({5, 5});
        },
        [](auto& world, auto&) { world.Root().SetEnabled(false); },
        [](auto&, auto& field) { field.SetInteractable(false); },
        [](auto&, auto& field) { field.Object().DestroyNow(); },
    };
    for (const auto end : endings) {
        // Declared before the world, so that it outlives the listener that refers to it.
        std::vector<std::string> ended;
        InterfaceWorld world;
        InputField& field = AddField(world);
        field.EditingEnded.AddListener(
            [&ended](const std::string& text) { ended.push_back(text); });
        world.Click(RightEnd);
        world.Type("Ada");
        // A click on the field that is already being edited must not end it.
        world.Click(RightEnd);
        EXPECT_TRUE(ended.empty());

        end(world, field);
        // Must neither reach the text nor cause a second report. The field may be destroyed by
        // now, so it is not touched again.
        world.Type("x");
        EXPECT_THAT(ended, ElementsAre("Ada"));
    }
}

TEST(InputField, KeepsItsBlinkingCaretInView) {
    InterfaceWorld world(InterfaceWorld::Drawing::On);
    const InputField& field = AddField(world);
    world.Click(RightEnd);
    // Spaces leave no ink, so a white pixel can only be the caret. A hundred of them are wider
    // than the field, which has to scroll to keep the caret inside its right edge at 300.
    world.Type(std::string(100, ' '));
    EXPECT_THAT(PixelAt(Capture(*world), {299, 150}), IsColor("#FFFFFF"));
    world.StepSeconds(0.6f);
    EXPECT_THAT(PixelAt(Capture(*world), {299, 150}), IsColor("#000000"));

    // Scrolls back to the start, where the caret must be visible in the very next picture.
    world.Hit(Key::Home);
    EXPECT_THAT(PixelAt(Capture(*world), {101, 150}), IsColor("#FFFFFF"));
    EXPECT_TRUE(field.IsEditing());
}

} // namespace
} // namespace ovelin::test
