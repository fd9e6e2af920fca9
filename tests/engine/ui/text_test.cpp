/*
 * Checks text from decoding and markup through line breaking, kerning and shrinking to the drawn
 * pixels. Layout tests read Layout straight after a change without stepping a frame, and compare
 * widths measured from the same font instead of fixed numbers. Drawing tests capture the screen
 * and look at colours, at the bounds of the ink or at whole pictures.
 */
#include "engine/core/utf8.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/typeface.h"
#include "interface_world.h"
#include "support/picture/picture.h"

namespace ovelin::test {
namespace {

using Drawing = InterfaceWorld::Drawing;
using Lines = std::vector<std::string>;

// `fields` goes inside the braces of the Text component. The default size covers the whole screen.
Text& AddText(InterfaceWorld& world, const std::string& fields, Vec2 size = {400, 300}) {
    auto& text = world.Add<Text>(R"({"components": {"Text": {)" + fields + "}}}");
    text.GetRect().SetSize(size);
    return text;
}

/// The smallest rectangle of the screen that holds every pixel that is not black.
Rect InkOf(const Bitmap& picture) {
    // Starts inside out, so the first lit pixel sets both corners. A black picture leaves it that
    // way, with a negative size.
    Rect ink{picture.Size(), {0, 0}};
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            const Vec2 point(x, y);
            if (PixelAt(picture, point).G == 0) continue;
            // A pixel covers one unit from its point, so the upper corner is the far edge and a
            // single pixel has size 1.
            ink = {glm::min(ink.Min, point), glm::max(ink.Max, point + 1.0f)};
        }
    }
    return ink;
}

TEST(Utf8, KeepsValidTextAndReplacesTheRest) {
    EXPECT_EQ(DecodeUtf8("aЖ€𝄞"), U"aЖ€𝄞");
    EXPECT_EQ(EncodeUtf8(U"aЖ€𝄞"), "aЖ€𝄞");
    for (const std::string damaged :
         {"\x80", "\xD0", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // One replacement character stands for each damaged byte, so three bytes give three, and
        // the valid "z" behind them must survive.
        EXPECT_EQ(DecodeUtf8(damaged + "z"), std::u32string(damaged.size(), U'\uFFFD') + U'z');
    }
}

TEST(Markup, ColoursRunsAndShowsWhatIsNoTag) {
    const struct {
        std::string_view Source;
        std::string_view Shown;
        // One letter for each shown character: r or b for a colour from a tag, a dash for none. A
        // closing tag returns to the colour around it, as in "rbr", and whatever is not a complete
        // colour tag is shown as it was written.
        std::string_view Inks;
    } cases[] = {
        {"a<color=#FF0000>бв</color>d", "aбвd", "-rr-"},
        {"<color=#FF0000>a<color=#0000FF>b</color>c", "abc", "rbr"},
        {"1<2 <b>", "1<2 <b>", "-------"},
        {"<color=#F0>", "<color=#F0>", "-----------"},
        {"</color><color=", "</color><color=", "---------------"},
    };
    for (const auto& [source, shown, inks] : cases) {
        std::u32string characters;
        std::string found;
        for (const auto& [code, ink] : ParseMarkup(source)) {
            characters += code;
            found += !ink ? '-' : ink->R == 1 ? 'r' : 'b';
        }
        EXPECT_EQ(EncodeUtf8(characters), shown);
        EXPECT_EQ(found, inks) << source;
    }
}

TEST(Text, BreaksLinesWhereAReaderWould) {
    // Each is given a little more room than its last column needs.
    const struct {
        // Joined together, the lines are the source text, so spaces and line breaks belong to the
        // line they end. A mark stays with its word: "gagné" would fit the first line, but moves
        // down with its "!".
        Lines Expected;
        std::string Room;
    } cases[] = {
        {{"one two ", "three"}, "one two"},
        {{"раз   ", "два"}, "раз д"},
        {{"a\n", "\n", "b\n", ""}, "wide enough"},
        {{"well-", "known"}, "well-kno"},
        {{"a ", "gagné !"}, "a gagné"},
        {{"mmm", "mmm", "m"}, "mmm"},
        {{"W", "W"}, ""},
    };
    InterfaceWorld world;
    for (const auto& [expected, room] : cases) {
        Text& text = AddText(world, R"("Text": ")" + room + '"');
        // The room is measured by laying out a sample, so the cases do not depend on the font's
        // widths. An empty sample leaves 1 unit, and a line must still take one character.
        text.GetRect().SetSize(0, text.Layout().Size().x + 1);
        std::string whole;
        for (const std::string& line : expected) whole += line;
        text.SetText(whole);

        Lines lines;
        for (const auto& line : text.Layout().Lines()) {
            // Begin and End count characters, not bytes, so the text is cut while decoded.
            lines.push_back(
                EncodeUtf8(DecodeUtf8(whole).substr(line.Begin, line.End - line.Begin)));
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST(Text, KernsItsLetters) {
    InterfaceWorld world;
    const auto widthOf = [&world](const std::string& letters) {
        return AddText(world, R"("Size": 100, "Text": ")" + letters + '"').Layout().Size().x;
    };
    // Without kerning a pair would be as wide as its two letters apart. The margin of 2 keeps
    // rounding from passing as kerning.
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 2);
    EXPECT_LT(widthOf("Го"), widthOf("Г") + widthOf("о") - 2);
}

TEST(Text, ShrinksNoFurtherThanItMustOrMay) {
    InterfaceWorld world;
    Text& text = AddText(world, R"("Text": "Einstellungen", "Size": 40, "MinSize": 20)");
    EXPECT_EQ(text.Layout().FontSize(), 40);
    const float width = text.Layout().Size().x;

    text.GetRect().SetSize(0, width * 0.76f);
    // Width grows with the font size, so 0.76 * 40 = 30.4 allows 30 and not 31.
    EXPECT_EQ(text.Layout().FontSize(), 30);
    EXPECT_FALSE(text.Overflows());

    // The first box would need size 16, the second is too low for a line. Both stop at MinSize and
    // report the overflow.
    for (const Vec2& tooSmall : {Vec2(width * 0.4f, 300), Vec2(400, 15)}) {
        text.GetRect().SetSize(tooSmall);
        EXPECT_EQ(text.Layout().FontSize(), 20);
        EXPECT_TRUE(text.Overflows());
    }
}

TEST(Text, KnowsWhatItsFontLacks) {
    InterfaceWorld world;
    // The line break has no glyph to draw, yet it does not count as missing.
    EXPECT_EQ(AddText(world, R"("Text": "Щёñß«—»\n漢")").MissingCharacters(), U"漢");
    EXPECT_THAT(ErrorOf([] { const Font font("/no/such/Font.ttf"); }),
                testing::HasSubstr("Font.ttf"));
}

TEST(Text, IsDrawnWhereItIsAligned) {
    InterfaceWorld world(Drawing::On);
    Text& text = AddText(world, R"("Text": "HH\nЖЖЖ")");
    for (const Alignment alignment :
         {Alignment::TopLeft, Alignment::Center, Alignment::BottomRight}) {
        text.SetAlignment(alignment);
        const Rect ink = InkOf(Capture(*world));
        const Vec2 fraction = FractionOf(alignment);
        // Compares the point at this fraction of the ink with the same fraction of the screen:
        // middle with middle, corner with corner. Ink does not fill a line to its edges, hence the
        // tolerance of 8.
        EXPECT_THAT(ink.Min + ink.Size() * fraction, IsNear(Vec2(400, 300) * fraction, 8));
    }
}

TEST(Text, TakesOnlyOpacityFromItsOwnColourWithinMarkup) {
    InterfaceWorld world(Drawing::On);
    AddText(world, R"("Text": "H<color=#00FF00>H</color>", "Size": 100, "Color": "#FF000080")");
    const Bitmap picture = Capture(*world);
    // An opacity of 80 in hexadecimal over black halves both colours: the text's own red, and the
    // green of the tag, which takes nothing but opacity from the text. The lower bound leaves out
    // blended edge pixels.
    EXPECT_GT(CountPixels(picture, IsColor("#800000")), 500);
    EXPECT_GT(CountPixels(picture, IsColor("#008000")), 500);
}

TEST(Text, IsAsSharpAtAnyScaleAndPlaceOnceAtRest) {
    InterfaceWorld world(Drawing::On);
    Text& text = AddText(world, R"("Text": "Sharp щи", "Size": 48, "Align": "Left")");
    // Scaling works from the pivot, so the left edge of the text stays in place when it is
    // enlarged below.
    text.GetRect().SetPivot({0, 0.5f});
    const Bitmap reference = Capture(*world);

    text.SetFontSize(12);
    // Draws the small size first, so that the enlarged text starts out from it.
    Capture(*world);
    world.Root().SetCamera(Camera::Main(*world));
    // 12 * 4 equals the reference size of 48. The offset of 0.3 must vanish as well, since text at
    // rest lines up with whole pixels.
    text.GetTransform().SetLocalScale(Vec3(4));
    text.GetRect().SetAnchoredPosition({0.3f, -0.3f});
    // The first picture after the change may not be sharp yet; the next one, with nothing moved,
    // must match the reference in every pixel.
    EXPECT_NE(Capture(*world), reference);
    EXPECT_EQ(Capture(*world), reference);
}

} // namespace
} // namespace ovelin::test
