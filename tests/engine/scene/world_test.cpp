/*
 * Checks when a world calls the hooks of its components, and what becomes of routines and objects
 * on deactivation, destruction and failure. Probes append a word for a hook or routine step to one
 * shared string, so a single comparison covers both order and count. The fixture gives each test a
 * fresh world with a child under a parent; a test steps the world by hand, then reads the string
 * and the logged errors. Placement under a new parent is checked last, by numbers.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down its hooks.
struct Probe final : Component {
    explicit Probe(std::string& calls) : Calls(calls) {}

    void OnCreate() override { Calls += "create "; }
    void OnEnable() override { Calls += "enable "; }
    void OnStart() override { Calls += "start "; }
    void OnPhysicsStep() override { Calls += "physics "; }
    void OnFrame() override { Calls += "frame "; }
    void OnAnimate() override { Calls += "animate "; }
    void OnLateFrame() override { Calls += "late "; }
    void OnApplicationQuit() override { Calls += "quit "; }
    void OnDisable() override { Calls += "disable "; }
    void OnDestroy() override { Calls += "destroy "; }

    Routine Follow() {
        WAIT(NextFrame());
        Calls += "routine ";
        WAIT(EndOfFrame());
        Calls += "end ";
    }

    std::string& Calls;
};

class Worlds : public testing::Test {
protected:
    // Empties the string as it returns it, so that the next check sees only what was called since.
    std::string TakeCalls() { return std::exchange(calls, {}); }

    // Declared before the world, and so destroyed after it: probes keep a reference to this string
    // and still write to it while the world ends.
    std::string calls;
    TestWorld world;
    SceneObject& parent = world->GetScenes().CreateObject("Parent");
    SceneObject& child = world->GetScenes().CreateObject("Child", &parent);
};

TEST_F(Worlds, RunAFrameInOrder) {
    const Handle<Probe> probe = child.AddComponent<Probe>(calls);
    probe->StartCoroutine(probe->Follow());
    // Destruction waits for the end of the step, so the handle still holds and the whole frame
    // runs before the probe is disabled and destroyed.
    parent.Destroy();
    EXPECT_TRUE(probe);
    // Two physics steps fit into 0.05 seconds, but the frame hooks run once. The routine resumes
    // between the frame and animation hooks, and again after the late ones.
    world->Step(0.05f);

    EXPECT_EQ(calls,
              "create enable start physics physics frame routine animate late end "
              "disable destroy ");
    EXPECT_THAT(ErrorOf([&] { probe->Object(); }),
                HasSubstr("Probe is missing or has been destroyed"));
}

TEST_F(Worlds, DeactivatingStopsRoutinesAndDisablingDoesNot) {
    parent.SetActive(false);
    Probe& probe = child.AddComponent<Probe>(calls);
    // Under an inactive parent a routine is refused: it comes back already done, and an error is
    // logged instead of thrown.
    EXPECT_TRUE(probe.StartCoroutine(probe.Follow()).IsDone());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("\"Parent/Child\" is inactive")));

    parent.SetActive(true);
    probe.StartCoroutine(probe.Follow());
    // Disabled before its first step, the probe gets neither its start nor its frame hook, yet the
    // routine runs to its end.
    probe.SetEnabled(false);
    world.Step();
    EXPECT_EQ(TakeCalls(), "create enable disable routine end ");

    probe.StartCoroutine(probe.Follow());
    // Deactivating a parent ends the routine for good, so activating it again resumes nothing. The
    // probe is still disabled, so no hooks run either.
    parent.SetActive(false);
    parent.SetActive(true);
    world.Step();
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(Worlds, DestroyAfterADelayAndEndWhatIsLeftWhenTheyEnd) {
    const Handle<SceneObject> doomed = child;
    doomed->Destroy(0.5f);
    // Steps are a sixtieth of a second by default, so a delay of 0.5 seconds takes 30 of them.
    EXPECT_EQ(world.StepUntil([&] { return !doomed; }), 30);

    // The temporary world ends with this statement, and that alone calls the last three hooks. It
    // was never stepped, so there is no start.
    TestWorld().Make("{}").AddComponent<Probe>(calls);
    EXPECT_EQ(calls, "create enable quit disable destroy ");
}

TEST_F(Worlds, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty final : Component {
        void OnFrame() override { throw DataError("broken"); }
    };
    parent.AddComponent<Faulty>();
    child.AddComponent<Probe>(calls);
    world.Step();

    EXPECT_THAT(calls, HasSubstr("frame"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre("Faulty of \"Parent\" failed: broken"));
}

TEST_F(Worlds, AComponentThatFailsToBeginRunsNoMore) {
    /// Throws in the hook that its name gives, and writes down every later one.
    struct Broken final : Component {
        Broken(std::string& calls, std::string failing)
            : Calls(calls), Failing(std::move(failing)) {}

        void OnCreate() override { Hook("create"); }
        void OnStart() override { Hook("start"); }
        void OnFrame() override { Calls += "frame "; }
        void OnDisable() override { Calls += "disable "; }
        void OnDestroy() override { Calls += "destroy "; }
        void OnApplicationQuit() override { Calls += "quit "; }
        void Hook(const std::string& name) {
            if (name == Failing) {
                // The routine is started before the throw, so that "routine" would turn up in the
                // calls if a failed component kept its routines.
                StartCoroutine(Follow());
                throw InvalidOperationError("half made");
            }
        }
        Routine Follow() {
            WAIT(NextFrame());
            Calls += "routine ";
        }

        std::string& Calls;
        std::string Failing;
    };
    // What undoes its set-up runs, since the world may hold what was set up before the failure.
    const struct {
        const char* Failing;
        bool IsAddedWhileActive;
        const char* Thrown;
        const char* Undone;
    } cases[] = {
        {"create", true, "\"Half\": Broken cannot be made: half made", "destroy "},
        {"create", false, "nothing was thrown", ""},
        {"start", true, "nothing was thrown", "disable "},
    };
    std::vector<SceneObject*> halves;
    for (const auto& [failing, isAddedWhileActive, thrown, undone] : cases) {
        SCOPED_TRACE(failing);
        const std::string hook = failing;
        SceneObject& object = *halves.emplace_back(&world->GetScenes().CreateObject("Half"));
        object.SetActive(isAddedWhileActive);
        // Only a failure in OnCreate on an active object reaches the caller. On an inactive one
        // OnCreate waits for SetActive below, and OnStart waits for the first step, so those
        // failures are logged.
        EXPECT_EQ(ErrorOf([&] { object.AddComponent<Broken>(calls, hook); }), thrown);
        object.SetActive(true);
        world.Step(3);
        // Switching the object off and on once more would show up any enable or disable hook that
        // a failed component still received.
        object.SetActive(false);
        object.SetActive(true);

        EXPECT_EQ(TakeCalls(), undone);
        const bool isLogged = std::string(thrown) == "nothing was thrown";
        EXPECT_EQ(world.TakeErrors().size(), isLogged ? 1 : 0);
    }
    // Quitting adds no word, as the failed components are past that hook. Two of the three are
    // left to destroy, since the first was undone when it was added.
    world->Quit();
    for (SceneObject* half : halves) half->DestroyNow();
    EXPECT_EQ(TakeCalls(), "destroy destroy ");
}

TEST_F(Worlds, AnObjectKeepsOnePlacementOrTheOtherUnderANewParent) {
    SceneObject& other = world.Make(R"({"position": [10, 0], "rotation": 90, "scale": 2})");
    Transform& place = child.GetTransform();
    place.SetPosition({10, 4, 0});

    child.SetParent(&other, Keep::WorldPlacement);
    // Relative to the new parent the child is at (0, 4); turning that back by 90 degrees gives (4,
    // 0), and halving it for the scale gives (2, 0).
    EXPECT_LT(glm::distance(place.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(place.PointToWorld({1, 0, 0}), Vec3(11, 4, 0)), 1e-5f);

    // The local (2, 0) is kept this time, so the child follows its parent's move up by 1 to (2,
    // 1).
    child.SetParent(&parent, Keep::LocalPlacement);
    parent.GetTransform().SetLocalPosition({0, 1, 0});
    EXPECT_LT(glm::distance(place.Position(), Vec3(2, 1, 0)), 1e-5f);
    EXPECT_THROW(parent.SetParent(&child, Keep::LocalPlacement), InvalidOperationError);
}

} // namespace
} // namespace ovelin::test
