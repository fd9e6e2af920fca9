// Pulls the ground from under a routine at each of its waits. AddressSanitizer is the real judge.

#include <gtest/gtest.h>

#include "engine/container/container_builder.h"
#include "foundation/async/executor.h"
#include "foundation/async/global_runner.h"
#include "foundation/async/multiple_enumerators.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;

/// A routine with every kind of wait, which touches its object and its locals after each.
template <class Base>
struct Storyteller : Base {
    // Records nine chapters when it runs to its end: one for each of the first five waits and two
    // for each of the last two.
    Routine Tell(std::string line) {
        WAIT(Chapter(NextFrame(), line));
        WAIT(Chapter(EndOfFrame(), line));
        WAIT(Chapter(Seconds(0.03f), line));
        WAIT(Chapter(World::Current().Defer([] {}), line));
        WAIT(CoroutineExecutor::Instance.Execute(Chapter(NextFrame(), line)));
        WAIT(MultipleEnumerators::WhenAllParams(Chapter(NextFrame(), line),
                                                Chapter(Seconds(0.03f), line)));
        WAIT(MultipleEnumerators::Combine(Chapter(NextFrame(), line), Chapter(NextFrame(), line)));
    }

    // The line is taken by value, so it lives in the routine itself and reading it after the wait
    // shows whether the routine's memory is still there.
    Routine Chapter(Yield wait, std::string line) {
        WAIT(std::move(wait)); // NOLINT(bugprone-use-after-move): the macro's loop runs once.
        Story.push_back(line);
        // With Climax left at 0 this never holds, since the story has at least one line here;
        // Twist may then stay empty.
        if (Story.size() == Climax) Twist();
    }

    std::vector<std::string> Story;
    std::size_t Climax = 0;
    std::function<void()> Twist;
};

// Must equal the number of chapters in Tell. A higher number would wait for a climax that never
// comes, a lower one would leave the last waits untested.
constexpr std::size_t Chapters = 9;
// Long enough to be kept on the heap rather than inside the string object, so that
// AddressSanitizer notices a use after it is freed.
const std::string line(100, 'x');

TEST(Lifetimes, AnObjectCanBeDestroyedAtEveryWaitOfItsRoutine) {
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& object) { object.Destroy(); },
        [](SceneObject& object) { object.DestroyNow(); },
        [](SceneObject& object) { object.Components().front()->DestroyNow(); },
        [](SceneObject& object) { object.GetWorld().GetScenes().UnloadAll(); },
    };
    TestWorld world;
    for (const auto& ending : endings) {
        for (std::size_t climax = 1; climax <= Chapters; ++climax) {
            auto& teller = world.Make("{}").AddComponent<Storyteller<Component>>();
            // Watches the component without keeping it alive; it expires once neither the object
            // nor the routine holds the memory.
            const std::weak_ptr<Shared> memory = teller.weak_from_this();
            teller.Climax = climax;
            teller.Twist = [&] { ending(teller.Object()); };
            teller.StartCoroutine(teller.Tell(line));

            world.StepUntil([&] { return memory.expired(); }, 1);
            // One more frame gives a routine left behind the chance to run into freed memory
            // before the count is checked.
            world.Step();
            EXPECT_EQ(world->GetScheduler().RunningCount(), 0u);
        }
    }
}

TEST(Lifetimes, AScopeCanEndAtEveryWaitOfItsServicesRoutine) {
    struct Service final : Storyteller<Shared>, IInitializable {
        void Initialize() override { StartCoroutineGlobal(Tell(line)); }
    };
    TestWorld world;
    for (std::size_t climax = 1; climax <= Chapters; ++climax) {
        ContainerBuilder builder;
        builder.Register<Service>([](Scope&) { return std::make_shared<Service>(); })
            .SingleInstance();
        const auto scope = builder.Build();
        const std::weak_ptr<Service> service = scope->Resolve<Service>();
        // The routine may already have been started by Initialize, but its first chapter waits for
        // a frame, so these are set in time.
        service.lock()->Climax = climax;
        service.lock()->Twist = [&] { scope->Dispose(); };

        world.StepUntil([&] { return service.expired(); }, 1);
        EXPECT_TRUE(scope->IsDisposed());
    }
}

struct Mourner final : Component {
    void OnDestroy() override { LastWish(); }
    std::function<void()> LastWish;
};

// The mourner starts the routine while their common object is being destroyed, so the routine must
// not be left waiting on a component that is gone.
TEST(Lifetimes, ARoutineStartedOnADyingNeighbourEndsWithIt) {
    TestWorld world;
    SceneObject& object = world.Make("{}");
    auto& teller = object.AddComponent<Storyteller<Component>>();
    RoutineHandle story;
    object.AddComponent<Mourner>().LastWish = [&] {
        story = teller.StartCoroutine(teller.Tell(line));
    };

    object.DestroyNow();

    EXPECT_TRUE(story.IsDone());
}

// Unloading the last scene must not clear the active one afterwards, because OnDestroy has loaded
// a new scene in the meantime.
TEST(Lifetimes, ASceneLoadedByTheDyingLastOneBecomesActive) {
    TestWorld world(TestWorld::Files{{"Next.scene", R"({"objects": []})"}});
    Scenes& scenes = world->GetScenes();
    world.Make("{}").AddComponent<Mourner>().LastWish = [&] { scenes.Load("Assets/Next"); };

    scenes.Unload(scenes.Active().Path);

    EXPECT_EQ(scenes.Active().Name(), "Next");
}

TEST(Lifetimes, AWorldCanEndAtEveryFrameOfARoutine) {
    for (int frames = 0; frames < 12; ++frames) {
        const auto teller = std::make_shared<Storyteller<Shared>>();
        {
            TestWorld world;
            StartCoroutineGlobal(teller->Tell(line));
            world.Step(frames);
        }
        // The teller outlives the world, and a count of 1 shows that no routine still holds it.
        // Zero frames covers one that was started but never stepped.
        EXPECT_EQ(teller.use_count(), 1);
    }
}

} // namespace
} // namespace ovelin::test
