/*
 * Shows speech bubbles on a canvas in a test game, taps on the screen and checks text, position,
 * closing and colours. Say opens a bubble and returns a reference to its dialog, while Newest
 * finds the bubble itself as the last child of the canvas. Settle lets typing and fading finish.
 * It matters before a tap, because a tap during typing completes the text and a later one closes
 * the bubble.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/error.h"
#include "foundation/bubble/dialog_bubble_extensions.h"
#include "foundation/foundation_components.h"
#include "support/game/test_game.h"
#include "support/picture/picture.h"

namespace ovelin::foundation {
namespace {

using testing::ElementsAre;

/// A canvas unit is a pixel here.
constexpr Vec2 Middle{512, 384};
constexpr Vec2 EmptyCorner{20, 20};
// The button is placed 400 right of and 300 above the middle: 512 + 400 = 912 and 384 + 300 = 684.
constexpr Vec2 ButtonPoint{912, 684};

class Bubbles : public testing::Test {
protected:
    Bubbles() {
        RegisterFoundationComponents(_game->GetComponentRegistry());
        _game.Make(R"({"components": {"Camera": {"BackgroundColor": "#008000"}}})");
        _canvas = _game
                      .Make(R"({"components": {"Canvas": {}},
                     "children": [{"template": "RoundButton", "position": [400, 300]}]})")
                      .RequireComponent<Canvas>();
        _localization = _game.Make("{}").AddComponent<LocalizationBehaviour>();
        _game.Step();
    }

    DialogBubble::DialogRef Say(const std::string& text, const DialogOptions& options = {}) {
        // The text is captured by value, so the function does not depend on the caller's string.
        return DialogBubbleExtensions::ShowLocalizedDialog(
            *_canvas, *_localization, [text](const auto&) { return text; }, options);
    }
    DialogBubble& Newest() const {
        // Valid as long as a bubble is the youngest child. Before the first Say that is the
        // button, which has no DialogBubble.
        return _canvas->Object().Children().back()->RequireComponent<DialogBubble>();
    }
    void Settle() { _game.StepSeconds(2); }

    test::TestGame _game{{.Size = {1024, 768}}};
    Handle<Canvas> _canvas;
    Handle<LocalizationBehaviour> _localization;
};

TEST_F(Bubbles, TypesWholeCharactersThroughMarkupInACloudOfItsFinalSize) {
    Say("Я <color=$color_green>дü</color>!");
    std::vector<std::string> shown;
    _game.Step();
    // The size is taken while one letter is showing and must hold until the last, so the cloud is
    // laid out for the whole text from the start.
    const Vec2 size = Newest().Cloud->GetRect().Size();
    for (int frame = 0; frame < 5; ++frame) {
        shown.push_back(Newest().Text->GetText());
        _game.Step();
        EXPECT_EQ(Newest().Cloud->GetRect().Size(), size);
    }
    // One visible character is added a frame, the space included. A tag comes together with the
    // character after it and takes no frame of its own, and letters of two bytes are not split.
    EXPECT_THAT(shown, ElementsAre("Я", "Я ", "Я <color=#00D257>д", "Я <color=#00D257>дü",
                                   "Я <color=#00D257>дü</color>!"));
}

TEST_F(Bubbles, CompletesItsTextOnOneTapAndClosesOnTheNext) {
    const std::string text(60, 'a');
    const auto dialog = Say(text, {.CanBeClosed = true});
    // With one letter a frame, 5 of the 60 are out, so the tap falls into the typing and completes
    // the text.
    _game.Step(5);
    _game.Tap(EmptyCorner);
    EXPECT_EQ(Newest().Text->GetText(), text);
    Settle();
    ASSERT_FALSE(dialog.IsClosed());

    // New text is typed from its beginning, so four frames give four letters.
    dialog.ChangeText("Once more");
    _game.Step(4);
    EXPECT_EQ(Newest().Text->GetText(), "Once");
    Settle();
    _game.Tap(EmptyCorner);
    Settle();
    EXPECT_TRUE(dialog.IsClosed());
}

TEST_F(Bubbles, ClosesOnlyOnTapsThatCount) {
    const struct {
        const char* Name;
        bool CanBeClosed, Filters, IsCanvasShown;
        Vec2 Tap;
        bool Closes;
    } cases[] = {
        {"the board", true, true, true, EmptyCorner, true},
        {"another bubble", true, true, true, Middle, true},
        {"a button", true, true, true, ButtonPoint, false},
        {"a button, unfiltered", true, false, true, ButtonPoint, true},
        {"not closable", false, true, true, EmptyCorner, false},
        {"a hidden canvas", true, true, false, EmptyCorner, false},
    };
    // This bubble stays open in the middle of the screen and serves as the target of the second
    // case.
    Say("Other", {.Alignment = AnchorPoint::MiddleCenter});
    for (const auto& each : cases) {
        _canvas->SetEnabled(each.IsCanvasShown);
        // The bubble under test stands to the upper left, at pixel (112, 684) before any margin,
        // away from the three points that are tapped.
        const auto dialog = Say("Hi", {.CanvasPosition = {-400, 300},
                                       .CanBeClosed = each.CanBeClosed,
                                       .FilterUiRestrictions = each.Filters});
        Settle();
        _game.Tap(each.Tap);
        Settle();
        EXPECT_EQ(dialog.IsClosed(), each.Closes) << each.Name;
        // Clears away the bubbles that the tap left open. For those already closed it makes no
        // difference.
        dialog.Close();
    }
}

TEST_F(Bubbles, FadesAsItClosesOnceAndIsThenGone) {
    const auto dialog = Say("Bye");
    Settle();
    const Handle<Graphic> cloud = Newest().Cloud;
    EXPECT_EQ(cloud->GetColor().A, 1);
    dialog.Close();
    _game.Step(10);
    // The second call must not restart the fade. About 13 frames pass from the first call to the
    // end, of which 10 are over here.
    dialog.Close();
    EXPECT_LT(cloud->GetColor().A, 0.1f);
    EXPECT_NEAR(_game.StepUntil([&] { return dialog.IsClosed(); }), 3, 1);
    _game.Step();
    // The handle is empty once the bubble is destroyed, while the dialog reference can still be
    // asked.
    EXPECT_FALSE(cloud);
    EXPECT_TRUE(dialog.IsClosed());
}

TEST_F(Bubbles, SettlesAtItsMarginFromTheTarget) {
    const Vec2 target(-100, 50);
    // Each side tells how far the cloud's centre lies from the target, in parts of the cloud's
    // size. For TopLeft, half the width to the right and half the height down puts the top left
    // corner on the target.
    const std::pair<AnchorPoint, Vec2> cases[] = {
        {AnchorPoint::MiddleCenter, {0, 0}},
        {AnchorPoint::TopLeft, {0.5f, -0.5f}},
        {AnchorPoint::BottomLeftToCenterMidway2, {1.0f / 14, 0.5f}},
    };
    for (const auto& [anchor, side] : cases) {
        Say("Over here", {.CanvasPosition = target, .Alignment = anchor, .Margin = 75});
        Settle();
        const Vec2 away = side * Newest().Cloud->GetRect().Size();
        // The margin is added in the same direction. A cloud of 200 by 100 at TopLeft has its
        // centre (100, -50) away, plus 75 units along that line, about (67.1, -33.5), which ends
        // at (67.1, -33.5) from a target at (-100, 50). The centred case adds the zero vector
        // instead, as normalizing it would divide by zero.
        const Vec2 expected = target + away + (side.y == 0 ? away : glm::normalize(away) * 75.0f);
        EXPECT_LT(glm::distance(Vec2(Newest().GetTransform().LocalPosition()), expected), 0.1f);
    }
    EXPECT_THROW(ShiftOf(static_cast<AnchorPoint>(14), {}), ArgumentOutOfRangeError);
}

TEST_F(Bubbles, ReachesForEachPointWithATipThatMergesWithTheCloud) {
    Say("Look up and down", {.Alignment = AnchorPoint::MiddleCenter,
                             .TipMargin = 40,
                             .TipScreenPositions = {Middle + Vec2(0, 250), Middle - Vec2(0, 250)}});
    Settle();
    const Bitmap picture = test::Capture(*_game);
    const float rim = Newest().Cloud->GetRect().Size().y / 2 - 3;
    for (const float side : {1.0f, -1.0f}) {
        // Multiplying by the side mirrors the offset through the middle, so the same checks serve
        // both tips.
        const auto at = [&](Vec2 offset) { return test::PixelAt(picture, Middle + offset * side); };
        EXPECT_THAT(at({60, rim}), test::IsColor("#FFFFFF"));
        EXPECT_THAT(at({0, rim}), test::IsColor("#12072A"));
        // The points are 250 from the middle and the tip keeps 40 away from them, so it ends at
        // 210: white at 200, backdrop at 214.
        EXPECT_THAT(at({0, 200}), test::IsColor("#FFFFFF"));
        EXPECT_THAT(at({0, 214}), test::IsColor("#008000"));
    }
}

TEST_F(Bubbles, SpeaksAtItsPitchAsItAppears) {
    // The sounds have to be in the scene before the bubble asks for one by name.
    _game->GetScenes().Instantiate("OvelinSounds");
    Say("Hooray", {.SoundName = "Yahoo", .Pitch = 1.5f});
    _game.Step();
    const auto playing = _game->Get<AudioDevice>().PlayingSources();
    ASSERT_EQ(playing.size(), 1U);
    EXPECT_FLOAT_EQ(playing[0]->Pitch, 1.5f);
}

TEST(BubbleColors, ReplaceEveryExactPlaceholder) {
    // Placeholders are replaced when they touch each other or a full stop, but a capital letter
    // makes a different word that is left alone.
    EXPECT_EQ(DialogBubbleExtensions::ReplaceColors(
                  "$color_blue$color_blue $color_yellow $Color_green $color_green."),
              "#46C0F4#46C0F4 #F9E018 $Color_green #00D257.");
}

} // namespace
} // namespace ovelin::foundation
