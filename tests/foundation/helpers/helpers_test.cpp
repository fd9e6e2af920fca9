/*
 * Exercises the small helpers for random order, sequences, casts, segment crossings and scene
 * objects. The pure functions are compared with tables of inputs and results, whereas the scene
 * helpers get a fresh TestWorld built from JSON, so the tests share no state and can run in any
 * order. Errors that a helper logs are taken from the world and compared as well.
 */
#include <optional>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/sprites/sprite_renderer.h"
#include "foundation/foundation_components.h"
#include "foundation/helpers/basic_helpers.h"
#include "foundation/helpers/disable_on_awake.h"
#include "foundation/helpers/line_segments_intersection.h"
#include "foundation/helpers/object_helpers.h"
#include "foundation/helpers/random_helper.h"
#include "foundation/helpers/scene_object_creation.h"
#include "foundation/helpers/sprite_socket.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;
using testing::ElementsAre;

TEST(Shuffle, ReachesEveryOrderOfThePrefixAndLeavesTheRest) {
    const struct {
        // A count of 0, -1 or more than the four elements shuffles the whole vector, giving 4! =
        // 24 orders. A count of 3 gives 3! = 6, since the last element stays in place.
        int Count;
        std::size_t Orders;
    } cases[] = {{0, 24}, {-1, 24}, {9, 24}, {3, 6}, {1, 1}};
    Random random(1);
    for (const auto& [count, orders] : cases) {
        std::set<std::vector<int>> seen;
        for (int i = 0; i < 500; ++i) {
            // The vector is built anew in each round, so each draw starts from the same order and
            // the set collects results of single shuffles.
            std::vector numbers{1, 2, 3, 4};
            seen.insert(RandomHelper::Shuffle(random, numbers, count));
        }
        EXPECT_EQ(seen.size(), orders) << count;
    }
}

TEST(PercentProbability, IsCertainAtItsEnds) {
    // One draw proves little about a random answer. A chance that was wrong by one percent would
    // still pass 300 draws about one time in twenty.
    for (int i = 0; i < 300; ++i) {
        ASSERT_FALSE(RandomHelper::PercentProbabilityThatReturnTrue(0));
        ASSERT_TRUE(RandomHelper::PercentProbabilityThatReturnTrue(100));
    }
    EXPECT_THROW(RandomHelper::PercentProbabilityThatReturnTrue(101), std::invalid_argument);
}

TEST(BasicHelpers, CombineAndFilterSequences) {
    using namespace BasicHelpers;
    const std::vector numbers{2, 1, 2};
    const auto isEven = [](int number) { return number % 2 == 0; };

    // The result is a union without duplicates: the second 2 disappears although the item added is
    // 1, which is already there. With nullopt the sequence comes back as it was, duplicates
    // included.
    EXPECT_THAT(WithItem(numbers, 1), ElementsAre(2, 1));
    EXPECT_THAT(WithItem(numbers, 3), ElementsAre(2, 1, 3));
    EXPECT_EQ(WithItem(numbers, std::nullopt), numbers);
    EXPECT_THAT(ConditionalConcat(AsArray(7), numbers, true), ElementsAre(7, 2, 1, 2));
    EXPECT_THAT(ConditionalWhere(numbers, isEven, true), ElementsAre(2, 2));
    EXPECT_EQ(ConditionalWhere(numbers, isEven, false), numbers);
}

TEST(BasicHelpers, ToRefusesAnotherClass) {
    SpriteSocket socket;
    // The pointer's static type is the base class, so the cast has to decide by the object's real
    // class.
    Component* component = &socket;
    EXPECT_EQ(BasicHelpers::To<SpriteSocket>(component), &socket);
    EXPECT_THROW(BasicHelpers::To<DisableOnAwake>(component), InvalidCastError);
}

TEST(TryIntersect, FindsCrossingsWithinBothSegments) {
    const struct {
        Vec2 From;
        Vec2 To;
        std::optional<Vec2> Crossing;
    } cases[] = {
        {{2, 0}, {2, 4}, Vec2(2, 1)},   {{5, 1}, {6, 3}, Vec2(5, 1)},
        {{1, 2}, {5, 2}, std::nullopt}, {{2, 2}, {2, 4}, std::nullopt},
        {{6, 0}, {6, 4}, std::nullopt},
    };
    // The fixed segment runs from (1, 1) to (5, 1). Touching its end at (5, 1) counts as a
    // crossing, but x = 6 lies beyond it, and the segment from (2, 2) to (2, 4) stops short of it.
    // A miss must overwrite the initial (9, 9) with (0, 0).
    for (const auto& [from, to, crossing] : cases) {
        Vec2 point(9, 9);
        EXPECT_EQ(LineSegmentsIntersection::TryIntersect({1, 1}, {5, 1}, from, to, point),
                  crossing.has_value());
        EXPECT_EQ(point, crossing.value_or(Vec2(0, 0)));
    }
}

TEST(SceneObjectCreation, TemplatesKeepTheirLocalPlaceAndEmptyObjectsTheirWorldPlace) {
    using namespace SceneObjectCreation;
    TestWorld world(TestWorld::Files{{"Dot.template", R"({"position": [1, 0]})"}});
    SceneObject& parent = world.Make(R"({"position": [10, 0]})");

    EXPECT_EQ(CreateFromResource("Dot", &parent).GetTransform().Position().x, 11);

    // An empty object stays at the world origin, so below a parent at x = 10 its local x is -10.
    // The template above keeps its local x of 1 and lands at 11.
    const SceneObject& empty = CreateEmptyObjectWithComponent<SpriteSocket>(&parent).Object();
    EXPECT_EQ(empty.Name, "SpriteSocket");
    EXPECT_EQ(empty.GetTransform().LocalPosition().x, -10);

    // A template that exists but lacks the component gives null and logs nothing; a missing
    // template both logs and throws.
    EXPECT_EQ(CreateWithComponent<SpriteSocket>("Dot"), nullptr);
    EXPECT_THROW(CreateWithComponent<SpriteSocket>("Nothing"), DataError);
    EXPECT_THAT(world.TakeErrors(), ElementsAre("Cannot find resourceNothing"));
}

TEST(GetComponentAnywhere, LooksAtTheObjectThenUpThenDown) {
    struct Seeker final : Component {};
    TestWorld world;
    SceneObject& top = world.Make(R"({"children": [{"name": "A", "children": [{"name": "B"}]}]})");
    const Seeker& seeker = top.Find("A")->AddComponent<Seeker>();

    EXPECT_EQ(GetComponentAnywhere<SpriteSocket>(seeker), nullptr);
    // The holders go from the last place searched to the first. Each new component must win over
    // those already added, which proves the order of own object, ancestors, descendants.
    for (SceneObject* holder : {top.Find("A/B"), &top, top.Find("A")}) {
        const SpriteSocket& added = holder->AddComponent<SpriteSocket>();
        EXPECT_EQ(GetComponentAnywhere<SpriteSocket>(seeker), &added);
    }
}

TEST(SetVisibility, ReachesRenderersBelowObjectsWithoutOne) {
    TestWorld world;
    // The child is inactive and its parent has no renderer, so neither may stop the search on its
    // way down.
    SceneObject& top = world.Make(R"({"children": [{"name": "A", "active": false}]})");
    const auto& renderer = top.Find("A")->AddComponent<SpriteRenderer>();
    SetVisibility(top, false);
    EXPECT_FALSE(renderer.IsEnabled());
}

TEST(DisableOnAwake, HidesItsObjectOnlyOnce) {
    TestWorld world;
    RegisterFoundationComponents(world->GetComponentRegistry());
    SceneObject& object = world.Make(R"({"components": {"DisableOnAwake": {}}})");
    EXPECT_FALSE(object.IsActive());

    // Activating the object again must not trigger the hiding a second time, or it could never be
    // shown.
    Show(object);
    EXPECT_TRUE(object.IsActive());
}

} // namespace
} // namespace ovelin::test
