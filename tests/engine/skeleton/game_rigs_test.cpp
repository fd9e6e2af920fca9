/*
 * Checks the game's own rig files against what is expected of them: names of animations and skins,
 * seams without a visible jump, and a few numbers about bones, keys and durations. Tests load a
 * rig by name through the world's assets. For the seams, Posed freezes a rig at the start or end
 * of an animation, and Jump compares two such rigs slot by slot, giving an empty string when they
 * match. Most tests are tables, so a new animation or seam usually needs just a new row.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/skeleton/rig.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using Names = std::vector<std::string>;

// Takes the first list by value and appends to that copy, so neither operand changes and chains
// such as a + b + c keep their order.
Names operator+(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// Directions("divide ", " original") gives "divide right original", then the same for up, left and
// down. The spaces must come with the arguments.
Names Directions(std::string_view before, std::string_view after) {
    Names names;
    for (const char* direction : {"right", "up", "left", "down"}) {
        names.push_back(fmt::format("{}{}{}", before, direction, after));
    }
    return names;
}

// Both ends are included: Counters(0, 5) gives six names, from "counter 0" to "counter 5".
Names Counters(int first, int last) {
    Names names;
    for (int count = first; count <= last; ++count)
        names.push_back(fmt::format("counter {}", count));
    return names;
}

class GameRigs : public testing::Test {
protected:
    std::shared_ptr<RigData> Load(const std::string& name) const {
        return world->GetAssets().Load<RigData>(name);
    }

    /// The bone of the first picture that looks different in the two poses, or nothing.
    static std::string Jump(const Rig& before, const Rig& after) {
        // Serves both as the least visible size and as the greatest difference that passes. Since
        // pictures are compared by whole numbers, a change of picture is always over it.
        constexpr float Unnoticed = 0.01f;
        const auto look = [](const Rig& rig, std::size_t slot) {
            const SlotPose& pose = rig.CurrentPose().Slots[slot];
            const Affine& bone = rig.Bones()[rig.Data().Slots[slot].Bone];
            // A slot that is faded out, transparent or scaled to almost nothing counts as unseen,
            // and all unseen slots look alike. Where its bone stands then makes no difference.
            const bool isSeen = std::abs(pose.Presence * pose.Alpha * bone.Area()) > Unnoticed;
            return isSeen ? Vec4(bone.Origin, bone.Area(), pose.Picture + 1) : Vec4(0);
        };
        // Slots are matched by index and counted on the first rig, so both must come from the same
        // data.
        for (std::size_t slot = 0; slot < before.Data().Slots.size(); ++slot) {
            if (glm::distance(look(before, slot), look(after, slot)) > Unnoticed) {
                return before.Data().Bones[before.Data().Slots[slot].Bone].Name;
            }
        }
        return "";
    }

    // The share runs from 0, the first frame, to 1, the last one. An unknown animation throws
    // here, since its duration is looked up by name.
    static Rig Posed(const std::shared_ptr<RigData>& data, const std::string& animation,
                     float share) {
        Rig rig(data);
        rig.PoseAt(animation, share * data->Animation(animation)->Duration);
        return rig;
    }

    TestWorld world;
};

TEST_F(GameRigs, HaveEverythingThatTheGamePlays) {
    const Names living =
        Directions("divide ", " original") +
        Names{"appear", "sleep",     "wake up", "jump",       "no moves", "talk",  "get happy",
              "happy",  "happy 2",   "happy 3", "get sad",    "sad",      "sad 2", "move",
              "attack", "disappear", "attack2", "disappear2", "fly out"};
    // Names must match the rigs letter for letter, so "dublicate" has to stay as it is while the
    // rigs spell it so. PuzzleCell has its own list with a single "divide duplicate".
    const Names battle = living + Directions("divide ", " dublicate");
    const struct {
        const char* rig;
        Names animations;
        Names skins;
    } cases[] = {
        {"GoodCell", battle, {}},
        {"BadCell", battle, {}},
        {"PuzzleCell",
         living + Names{"divide duplicate", "transform beginning", "transform end", "core paint on",
                        "core paint off"},
         {"blue", "yellow", "green"}},
        {"Bomb", Counters(0, 5) + Names{"appear", "fly out"}, {}},
        {"Jelly",
         Directions("division ", "") + Names{"recovery", "increase", "top", "disappear"},
         {}},
        {"SocketEye", Counters(1, 9) + Names{"appear", "disappear"}, {"green", "red"}},
        {"Hand", {"appear", "tap", "disappear"}, {}},
        {"ThumbUp", {"thumb up"}, {}},
        {"HintLamp",
         {"wavering", "light up wire", "light up", "ready", "turn off", "get active",
          "get inactive", "+undo", "-undo"},
         {}},
    };
    for (const auto& expected : cases) {
        const auto rig = Load(expected.rig);
        // Looking up a name that a rig lacks throws. Expecting no throw, rather than letting it
        // pass through, lets one run report all the missing names of a rig.
        for (const auto& name : expected.animations) EXPECT_NO_THROW(rig->Animation(name));
        for (const auto& name : expected.skins) EXPECT_NO_THROW(rig->Skin(name));
    }
}

TEST_F(GameRigs, IdlesBeginAndEndAtRest) {
    const struct {
        const char* rig;
        const char* selector;
        // Guards against an empty pass: if the idles were renamed, the selector would match none
        // and there would be nothing to compare.
        int least;
        /// Where the idle rests, if not in the setup pose: the start of this animation.
        const char* restsAt = nullptr;
    } cases[] = {{"GoodCell", "idle", 3},
                 {"BadCell", "idle", 3},
                 {"PuzzleCell", "idle", 3},
                 {"Bomb", "idle", 1},
                 {"SocketEye", "idle", 1},
                 {"Jelly", "idle full", 1},
                 // A jelly that has divided idles as it begins to recover.
                 {"Jelly", "idle part", 1, "recovery"}};
    for (const auto& [name, selector, least, restsAt] : cases) {
        const auto data = Load(name);
        // The jelly's "idle part" row is measured against the first frame of "recovery", the other
        // rows against a rig that plays nothing.
        const Rig rest = restsAt ? Posed(data, restsAt, 0) : Rig(data);
        int count = 0;
        for (const RigAnimationPtr& idle : data->Animations) {
            // The selector may stand anywhere in the name, so "idle part" picks out both "idle
            // part pant" and "idle part sag".
            if (idle->Name.find(selector) == std::string::npos) continue;
            ++count;
            // With both ends at rest, idles can follow one another in any order without a mix.
            EXPECT_EQ(Jump(rest, Posed(data, idle->Name, 0)), "") << name << ", " << idle->Name;
            EXPECT_EQ(Jump(rest, Posed(data, idle->Name, 1)), "") << name << ", " << idle->Name;
        }
        EXPECT_GE(count, least) << name << ", " << selector;
    }
}

TEST_F(GameRigs, NothingJumpsWhereOneAnimationRunsIntoAnotherUnmixed) {
    const struct {
        const char* rig;
        const char* from;
        // Where both names are the same, the seam is that of a loop: its last frame against its
        // first.
        const char* to;
    } seams[] = {
        {"GoodCell", "sleep", "sleep"},
        {"GoodCell", "jump", "jump"},
        {"GoodCell", "talk", "talk"},
        {"GoodCell", "happy", "happy"},
        {"GoodCell", "happy 2", "happy 2"},
        {"GoodCell", "happy 3", "happy 3"},
        {"GoodCell", "sad", "sad"},
        {"GoodCell", "sad 2", "sad 2"},
        {"GoodCell", "fly out", "fly out"},
        {"Jelly", "top", "top"},
        {"Jelly", "recovery", "idle full peek"},
        {"Jelly", "idle part pant", "recovery"},
        {"Jelly", "idle part sag", "recovery"},
    };
    for (const auto& [name, from, to] : seams) {
        const auto data = Load(name);
        // The end of one animation is held against the start of the next, as they would meet with
        // a mix time of 0.
        EXPECT_EQ(Jump(Posed(data, from, 1), Posed(data, to, 0)), "") << from << " to " << to;
    }
}

TEST_F(GameRigs, AJellysDivisionCanBeAimed) {
    const auto jelly = Load("Jelly");
    // An index into the rig's bones, so putting another bone before this one in the file breaks
    // the test.
    constexpr int Bud = 2;
    // Compared exactly, without a tolerance: any change to this rest position in the rig has to be
    // made here too.
    EXPECT_EQ(jelly->Skins[0].Bones[Bud].Position, Vec2(0, 0.37016f));
    for (const std::string& name : Directions("division ", "")) {
        // A flight is told by three things together: the bone it moves, the property it keys and
        // its six keys. Adding or removing a key in a division fails the test.
        const auto isFlight = [](const Timeline& timeline) {
            return timeline.Target == Bud && timeline.Property == KeyedProperty::Position &&
                   timeline.Keys.size() == 6;
        };
        EXPECT_TRUE(std::ranges::any_of(jelly->Animation(name)->Timelines, isFlight)) << name;
    }
}

TEST_F(GameRigs, AJumpLeavesTimeForItsFlight) {
    for (const char* name : {"GoodCell", "BadCell", "PuzzleCell"}) {
        // The bound itself is too short: a duration of exactly 0.45 fails.
        EXPECT_GT(Load(name)->Animation("move")->Duration, 0.45f) << name;
    }
}

} // namespace
} // namespace ovelin::test
