/*
 * Tests how rig files are read: gestures are merged into the timelines of animations, a rig that
 * extends another replaces parts of it, and mistakes are reported with file and place. The tests
 * share one base rig; Extending wraps a few JSON members into a second file that extends it, and
 * LoadDerived reads the result. Loading is where errors arise, as making the world only hands over
 * the texts.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/skeleton/rig_data.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

// One name can key several bones, as "root,lid.scale" does. A scale key with a single number sets
// both axes, so [0, 1] means (1, 1) at time 0, while [0.25, 1, 0] gives x and y apart.
constexpr const char* Base = R"({
  "colors": {"ink": "#000000"},
  "bones": {"root": {}, "lid": {"parent": "root", "position": [0, 1], "rotation": 5}},
  "pictures": {"dot": {"sprite": "RigGlow", "tint": "ink"}},
  "slots": {"eye": {"bone": "root", "show": "dot"}},
  "gestures": {"blink": {"root,lid.scale": [[0, 1], [0.25, 1, 0]]}},
  "animations": {
    "idle": {"length": 2, "with": [[1, "blink"]], "lid.scale": [[0.5, 3], [2, 4]]}
  }
})";

std::shared_ptr<RigData> LoadDerived(const TestWorld& world) {
    return world->GetAssets().Load<RigData>("Derived");
}

// The members go in without braces around them; the doubled braces in the format are literal ones.
// At least one member is needed, or a comma would be left hanging.
TestWorld::Files Extending(std::string_view members) {
    return {{"Base.rig", Base},
            {"Derived.rig", fmt::format(R"({{"extends": "Base", {}}})", members)}};
}

TEST(RigReader, GesturesAreWovenIntoTimelinesAtTheirTimes) {
    // The mix time plays no part in this test; it merely fills the derived file.
    const TestWorld world(Extending(R"("mix": 0.3)"));
    const RigAnimationPtr idle = LoadDerived(world)->Animation("idle");

    ASSERT_EQ(idle->Timelines.size(), 2U);
    std::vector<float> times;
    for (const TimelineKey& key : idle->Timelines[1].Keys) times.push_back(key.Time);
    // The gesture starts at 1, so its keys at 0 and 0.25 land at 1 and 1.25, between the lid's own
    // keys at 0.5 and 2.
    EXPECT_EQ(times, (std::vector<float>{0.5f, 1, 1.25f, 2}));
    // Timeline 0 belongs to the root, which the animation keys only through the gesture.
    EXPECT_EQ(Vec2(idle->Timelines[0].ValueAt(1.25f)), Vec2(1, 0));
}

TEST(RigReader, ADerivedRigAndItsSkinsReplaceOnlyWhatTheyName) {
    const TestWorld world(Extending(R"(
        "bones": {"lid": {"rotation": 30}},
        "colors": {"ink": "#FF0000"},
        "gestures": {"blink": {"lid.scale": [[0, 7]]}},
        "skin": "blue",
        "skins": {"red": {}, "blue": {"colors": {"ink": "#0000FF"}}})"));
    const auto rig = LoadDerived(world);

    // The derived file gives the lid nothing but a rotation, so its parent and position must still
    // come from the base.
    EXPECT_EQ(rig->Bones[1].Parent, 0U);
    EXPECT_EQ(rig->Skin("red").Bones[1].Position, Vec2(0, 1));
    EXPECT_EQ(rig->Skin("red").Bones[1].Rotation, 30);
    // The picture is defined in the base, but its tint is the name "ink", which takes the derived
    // rig's red, or blue in the skin that changes it again.
    EXPECT_EQ(rig->Skin("red").Pictures[0].Tint, (Color{1, 0, 0}));
    EXPECT_EQ(rig->Skins[rig->DefaultSkin].Pictures[0].Tint, (Color{0, 0, 1}));
    // The new gesture replaces the old one whole, even for an animation of the base. The root is
    // no longer keyed, so the lid's timeline is now the first, with 7 at time 1.
    EXPECT_EQ(rig->Animation("idle")->Timelines[0].ValueAt(1).x, 7);
}

TEST(RigReader, AMistakeIsAnErrorThatNamesTheFileAndThePlace) {
    // Puts the members into an animation "a" of length 1, so the places in the errors below begin
    // with "animations.a".
    const auto animation = [](std::string_view members) {
        return fmt::format(R"("animations": {{"a": {{"length": 1, {}}}}})", members);
    };
    // Numbers in brackets count from 0: "[0][2]" is the third entry of the first key. Rows may
    // name the root, lid, dot, eye and blink of the base, since each text becomes a file that
    // extends it.
    const struct {
        std::string members;
        const char* error;
    } cases[] = {
        {R"("bone": {})", "bone: unknown key"},
        {R"("mix": -1)", "mix: a time cannot be negative"},
        {R"("skin": "gold")", R"(skin: there is no skin "gold")"},
        {R"("bones": {"root": {"parent": "lid"}})", "bones.root.parent: a parent must come before"},
        {R"("bones": {"x": {"parent": "x"}})", "bones.x.parent: a parent must come before"},
        {R"("pictures": {"dot": "Nothing"})", "pictures.dot: "},
        {R"("pictures": {"dot": {"sprite": null, "tint": "x"}})",
         "pictures.dot.tint: there is no colour"},
        {R"("slots": {"s": {"bone": "root", "cut": {"bone": "x"}}})",
         "slots.s.cut.bone: there is no bone"},
        {R"("skins": {"s": {"pictures": {"x": null}}})", "skins.s.pictures.x: there is no picture"},
        {R"("gestures": {"blink": {"with": [[0, "blink"]]}})",
         "gestures.blink.with[0]: the gesture uses itself"},
        {R"("animations": {"a": {"length": 0}})", "animations.a.length: expected a length above 0"},
        {animation(R"("with": [[0.9, "blink"]])"),
         "animations.a.length: there is a key after the end, at 1.15"},
        {animation(R"("lid.size": [[0, 1]])"), "animations.a.lid.size: expected a timeline's name"},
        {animation(R"("lid,eye.scale": [[0, 1]])"),
         R"(animations.a.lid,eye.scale: there is no bone "eye")"},
        {animation(R"("lid.scale": [])"), "animations.a.lid.scale: expected at least one key"},
        {animation(R"("lid.scale": [[1, 1], [0, 1]])"),
         "animations.a.lid.scale[1]: keys must be in order"},
        {animation(R"("lid.position": [[0, 1, "in"]])"),
         "animations.a.lid.position[0]: expected [time, x, y]"},
        {animation(R"("lid.scale": [[0, 1, "wild"]])"),
         "animations.a.lid.scale[0][2]: there is no ease"},
        {animation(R"("eye.show": [[0, "x"]])"),
         "animations.a.eye.show[0][1]: there is no picture"},
    };
    for (const auto& broken : cases) {
        // Each row gets a world of its own, as they all use the same file name.
        const TestWorld world(Extending(broken.members));
        const std::string error = ErrorOf([&] { LoadDerived(world); });
        // The text may stand anywhere in the message, but file, place and reason must follow one
        // another in it.
        EXPECT_NE(error.find(fmt::format("Derived.rig: {}", broken.error)), std::string::npos)
            << error;
    }
}

TEST(RigReader, ARigCannotExtendItselfOrNothing) {
    const TestWorld world({{"A.rig", R"({"extends": "B"})"},
                           {"B.rig", R"({"extends": "A"})"},
                           {"C.rig", R"({"extends": "D"})"}});
    const auto errorOf = [&](const char* name) {
        return ErrorOf([&] { world->GetAssets().Load<RigData>(name); });
    };
    // Loading A leads to B, whose "extends" leads back to A, so the circle is reported in B, where
    // it closes. A missing rig is reported in the file that asks for it.
    EXPECT_TRUE(errorOf("A").ends_with("B.rig: extends: the rig extends itself"));
    EXPECT_TRUE(errorOf("C").ends_with(R"(C.rig: extends: there is no rig "D")"));
}

} // namespace
} // namespace ovelin::test
