/*
 * Checks how achievement steps are saved, merged and reported to a games service, and how they and
 * the campaign's levels restore each other. CampaignWorld supplies the store, the service and the
 * social layer, and Restart rebuilds the game on what was stored. Steps are kept as whole numbers
 * but reported as percentages, so many expectations rest on that conversion. The Migrations tests
 * sign in first and then run the two migrations in a fixed order.
 */
#include "campaign/campaign_world.h"
#include "campaign/social/achievement_migrations.h"
#include "engine/platform/desktop/local_games_service.h"
#include "support/temp_folder.h"

namespace ovelin::test {
namespace {

using namespace campaign;
using Achievements = OvelinAchievementsList;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Pointers to members, so one name picks the same achievement from any list.
constexpr auto Refusals = &Achievements::GetRefused10Times;
constexpr auto FirstChapter = &Achievements::Chapter1BaseLevelsCompleted;

TEST(Achievements, GoOnFromTheirSavedStepsWithoutSignInAndAreReportedAfterIt) {
    CampaignWorld world;
    world.Social->SetAchievementStep(Refusals, 6);
    world.Restart();
    world.Social->IncrementAchievement(Refusals);
    // Nothing reaches the service before the sign-in, but the step is already in the store.
    EXPECT_THAT(world.Service->Percents, IsEmpty());
    EXPECT_EQ(world.Store.GetString("Ovelin_Achievement_State_GetRefused10Times"),
              R"({"CurrentStep":7,"MaxStep":10,"Reported":false,"ReportedCompletion":false})");

    world.Social->Initialize([] {});
    // 7 of 10 steps are 70 percent.
    EXPECT_THAT(world.Service->Percents, ElementsAre(Pair("GetRefused10Times", 70)));
    EXPECT_TRUE(world.Social->GetStateSnapshot(Refusals).Reported);
}

TEST(Achievements, CountTheLevelsOfAnotherRunningCopyAndNeverGoBack) {
    const std::vector<std::string> chapter = {"Part_1.1/Level1", "Part_1.1/Level2",
                                              "Part_1.1/Level3"};
    const TempFolder folder;
    CampaignWorld first(chapter, folder.Path());
    CampaignWorld second(chapter, folder.Path());
    // Both copies live in one process, so the one about to act has to be made current first.
    first->MakeCurrent();
    first.Complete(1, 1);
    first.Complete(1, 2);

    second->MakeCurrent();
    second.Complete(1, 1);
    // Level 1 was completed in both copies and counts once; level 2 is known only from the first
    // copy's save.
    EXPECT_EQ(second.Steps(FirstChapter), 2);
    // A step that a copy saves is never less than one that the other has saved.
    second.Social->SetAchievementStep(Refusals, 1);
    second.Store.Flush();
    first->MakeCurrent();
    first.Social->SetAchievementStep(Refusals, 3);
    first.Store.Flush();
    second->MakeCurrent();
    // This copy goes from its own 1 to 2, which is less than the stored 3, so the 3 stays.
    second.Social->IncrementAchievement(Refusals);
    second.Store.Flush();

    const CampaignWorld next(chapter, folder.Path());
    EXPECT_EQ(next.Steps(FirstChapter), 2);
    EXPECT_EQ(next.Steps(Refusals), 3);
}

TEST(Achievements, StopAtTheirLastStep) {
    const CampaignWorld world;
    world.Social->Initialize([] {});
    world.Social->FullyUnlockAchievement(Refusals);
    // Neither a step past the maximum of 10 nor a lower value changes a finished achievement.
    world.Social->IncrementAchievement(Refusals);
    world.Social->SetAchievementStep(Refusals, 2);
    EXPECT_EQ(world.Steps(Refusals), 10);
    EXPECT_TRUE(world.Social->GetStateSnapshot(Refusals).ReportedCompletion);
}

TEST(Achievements, TakeTheBetterOfTheSavedAndTheReportedSteps) {
    // The achievement has 19 steps, so 50 percent is 9.5 and counts as 9: more than a saved 3,
    // less than a saved 11. A percentage far above 100 stops at 19, and a negative one leaves the
    // saved steps alone. The limit has to come before the conversion to int, which is undefined
    // for a double as large as 1e30.
    const struct {
        int Saved;
        double Percent;
        int Merged;
    } cases[] = {{0, 50, 9}, {11, 50, 11}, {3, 50, 9}, {3, 1e30, 19}, {3, -5, 3}};
    for (const auto& [saved, percent, merged] : cases) {
        const CampaignWorld world;
        world.Social->SetAchievementStep(FirstChapter, saved);
        world.Service->Percents["Chapter1BaseLevelsCompleted"] = percent;
        world.Social->Initialize([] {});
        EXPECT_EQ(world.Steps(FirstChapter), merged) << saved << ", " << percent;
    }
}

// Goes through the steps of each achievement because many percentages, such as one step of 19,
// have no exact binary form. A plain cut after the conversion back could then lose a step.
TEST(Achievements, GetEveryReportedStepCountBackFromTheLocalService) {
    const CampaignWorld world;
    const Achievements all;
    for (const auto selector : Achievements::GetAll()) {
        const std::string& id = (all.*selector).Id();
        const int maxStep = (all.*selector).State().MaxStep;
        LocalGamesService service(world.Store, {id});

        for (int step = 1; step <= maxStep; ++step) {
            OvelinAchievement(id, maxStep).Set(step, &service);
            // Without the saved state, the step can only come back from the percentage that the
            // service holds.
            world.Store.DeleteKey("Ovelin_Achievement_State_" + id);

            OvelinAchievement restored(id, maxStep);
            // The callback writes to a local by reference, so it has to run before
            // LoadAchievements returns, as the check after it expects.
            service.LoadAchievements([&restored](const auto& entries) {
                restored.InitializeFromSavedOrReportedState(&entries.at(0));
            });
            EXPECT_EQ(restored.State().CurrentStep, step) << id;
        }
    }
}

TEST(Achievements, OutlastAServiceThatFails) {
    CampaignWorld world({"Part_1/Level1", "Part_1/Level2"});
    world.Service->SignsIn = false;
    world.Social->Initialize([] { FAIL() << "not signed in"; });
    // A second Initialize in the same run does not ask for another sign-in.
    world.Social->Initialize([] {});
    EXPECT_EQ(world.Service->SignInAttempts, 1);
    EXPECT_FALSE(world.Social->Authenticated());

    world.Restart();
    world.Service->SignsIn = true;
    world.Service->TakesReports = false;
    world.Social->Initialize([] {});
    world.Social->IncrementAchievement(Refusals);
    world.Service->Throws = true;
    // The level is completed while the service throws; the error is logged and the win is kept, as
    // the states after the restart show.
    world.Complete(1, 1);
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("Ошибка при выполнения действия", "the service broke"));

    world.Restart();
    world.Service->Throws = false;
    world.Service->TakesReports = true;
    world.Social->Initialize([] {});
    EXPECT_EQ(world.States(), "*o");
    // One entry is for the refusals, the other for the chapter's levels.
    EXPECT_EQ(world.Service->Percents.size(), 2) << "both lost reports are made again";
}

TEST(Achievements, SetADamagedStateAside) {
    CampaignWorld world;
    // The state is read when the game starts, so the damage takes effect at the restart.
    world.Store.SetString("Ovelin_Achievement_State_Undo50Moves", "[1");
    world.Restart();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Undo50Moves.damaged")));
    EXPECT_EQ(world.Steps(&Achievements::Undo50Moves), 0);
}

class Migrations : public testing::Test, public CampaignWorld {
protected:
    Migrations()
        : CampaignWorld({"Part_1/Level1", "Part_1/Level2", "Part_1/Level3", "Part_1/Level1Hard",
                         "Part_1/Level2Hard", "Part_2/Level1", "Part_2/Level2"}) {}

    // Both migrations depend on the sign-in. Levels go into achievements first, then achievements
    // into levels.
    void SignInAndMigrate() {
        Social->Initialize([] {});
        LevelsToAchievementsMigration(Campaign, Social).TryApply();
        AchievementsToLevelsMigration(Campaign, Social).TryApply();
    }
    // Sets the service's percentage as if that many steps had been reported: 3 of 19 is about
    // 15.8. maxStep must match the achievement's own, or another step count comes back.
    void Hold(const char* id, int steps, int maxStep) {
        Service->Percents[id] = 100.0 * steps / maxStep;
    }
};

TEST_F(Migrations, CountLevelsThatWereCompletedUnreported) {
    // Places 1 to 3 are the base levels and 4 and 5 the hard ones, which gives the 3 and 2 below
    // and makes the chapter gold. The false keeps the chapter achievements from being counted
    // here, so the migration has to do it.
    for (int place = 1; place <= 5; ++place) Campaign->CompleteLevel(Level(1, place), false);
    SignInAndMigrate();
    EXPECT_EQ(Steps(FirstChapter), 3);
    EXPECT_EQ(Steps(&Achievements::Chapter1HardLevelsCompleted), 2);
    EXPECT_EQ(Steps(&Achievements::OvelinLord), 1);
    EXPECT_FALSE(Service->Percents.contains("Chapter2BaseLevelsCompleted"));
}

TEST_F(Migrations, RestoreAllThatTheServiceHoldsThoughLessWasPlayedHere) {
    Campaign->CompleteLevel(Level(1, 1), false);
    Hold("Chapter1BaseLevelsCompleted", 3, 19);
    Hold("Chapter1HardLevelsCompleted", 1, 5);
    Hold("Chapter2BaseLevelsCompleted", 1, 21);
    SignInAndMigrate();
    // A star is a completed level, o an open one and # a locked one. Three base steps and one hard
    // step fill the first four places, and the service's 3 is not lowered to the single level
    // played here.
    EXPECT_EQ(States(), "****o *o");
    EXPECT_EQ(Steps(FirstChapter), 3);
}

TEST_F(Migrations, CountARestoredGoldChapterOnce) {
    Hold("Chapter1BaseLevelsCompleted", 3, 19);
    Hold("Chapter1HardLevelsCompleted", 2, 5);
    Hold("OvelinLord", 1, 3);
    SignInAndMigrate();
    EXPECT_EQ(States(), "***** o#");
    // Restoring the levels makes the chapter gold again, but the service already counted it, so
    // the step must not become 2.
    EXPECT_EQ(Steps(&Achievements::OvelinLord), 1);
}

TEST_F(Migrations, WaitForASignInAndThenRunOnce) {
    const std::string key = "RareRadoZirozidavArirur_Migration_AchievementsToLevelsMigration";
    Hold("Chapter1BaseLevelsCompleted", 1, 19);
    Service->SignsIn = false;
    SignInAndMigrate();
    // A migration that could not run leaves no mark, or it would be skipped after the next
    // sign-in.
    EXPECT_FALSE(Store.HasKey(key));

    Service->SignsIn = true;
    Restart();
    SignInAndMigrate();
    EXPECT_EQ(Store.GetString(key), "Applied");

    Hold("Chapter1BaseLevelsCompleted", 3, 19);
    Restart();
    SignInAndMigrate();
    // The service now holds 3 steps, yet only the level from the first run is restored, since the
    // stored mark stops a second one.
    EXPECT_EQ(States(), "*o### o#");
}

} // namespace
} // namespace ovelin::test
