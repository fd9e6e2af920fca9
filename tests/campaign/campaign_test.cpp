#include "campaign/campaign_world.h"
#include "engine/platform/preferences/database.h"
#include "support/temp_folder.h"

namespace ovelin::test {
namespace {

using namespace campaign;
using Achievements = OvelinAchievementsList;
using testing::ElementsAre;
using testing::HasSubstr;

const std::vector<std::string> ThreeChapters = {
    "Part_2.1/Level1", "Part_1.1/Level0",     "Part_1.2/Level17",     "Elsewhere/Level1",
    "Part_2.1/Level2", "Part_1.6/Level1Hard", "Part_1.6/Level12Hard", "Part_3.1/Level1"};

TEST(Campaign, FindsItsChaptersInTheSceneListAndStoresNothingYet) {
    const CampaignWorld world(ThreeChapters);
    EXPECT_EQ(world.States(), "o### o# o");
    EXPECT_EQ(world.Level(1, 2).LevelName(), "Level17");
    EXPECT_FALSE(world.Level(1, 2).IsHard());
    EXPECT_TRUE(world.Level(1, 4).IsHard());
    EXPECT_EQ(world.Campaign->TryGetChapter(1)->State(), ChapterState::Open);
    EXPECT_EQ(world.Campaign->TryGetChapter(2)->State(), ChapterState::Locked);
    EXPECT_FALSE(world.Campaign->TryGetChapter(0));
    EXPECT_FALSE(world.Campaign->TryGetChapter(4));
    EXPECT_EQ(world.Campaign->TryGetNextLevel(world.Level(1, 2)).get(), &world.Level(1, 3));
    EXPECT_FALSE(world.Campaign->TryGetNextLevel(world.Level(1, 4)));
    EXPECT_FALSE(world.Store.HasKey(Campaign::Key));
}

TEST(Campaign, CountsASceneThatIsNoLevelAndNamesOneWithoutAChapter) {
    const CampaignWorld world({"Part_1/Intro", "Part_1/Level1"});
    EXPECT_EQ(world.States(), "#");
    EXPECT_EQ(world.Level(1, 1).NumberInChapter(), 2);
    EXPECT_THAT(ErrorOf([] { Campaign::GetChapterNumber("Part_X/Level1"); }), HasSubstr("Part_X"));
}

TEST(Campaign, OpensLevelsAndChaptersAsTheyAreCompleted) {
    using enum ChapterState;
    const struct {
        int Chapter, Place;
        const char* States;
        ChapterState First, Second, Third;
        int GoldSteps;
    } wins[] = {
        {1, 1, "*o## o# o", Open, Locked, Locked, 0},
        {1, 2, "**oo o# o", BaseLevelCompleted, Open, Locked, 0},
        {1, 4, "**o* o# o", BaseLevelCompleted, Open, Locked, 0},
        {1, 3, "**** o# o", Gold, Open, Locked, 1},
        {1, 3, "**** o# o", Gold, Open, Locked, 1},
        {2, 1, "**** *o o", Gold, Open, Locked, 1},
        {2, 2, "**** ** o", Gold, Gold, Open, 2},
    };
    const CampaignWorld world(ThreeChapters);
    for (const auto& [chapter, place, states, first, second, third, goldSteps] : wins) {
        world.Complete(chapter, place);
        EXPECT_EQ(world.States(), states);
        EXPECT_EQ(world.Campaign->TryGetChapter(1)->State(), first) << states;
        EXPECT_EQ(world.Campaign->TryGetChapter(2)->State(), second) << states;
        EXPECT_EQ(world.Campaign->TryGetChapter(3)->State(), third) << states;
        EXPECT_EQ(world.Steps(&Achievements::OvelinLord), goldSteps) << states;
    }
    EXPECT_EQ(world.Steps(&Achievements::Chapter1BaseLevelsCompleted), 2);
    EXPECT_EQ(world.Steps(&Achievements::Chapter1HardLevelsCompleted), 2);

    EXPECT_FALSE(world.Campaign->IsAllLevelsCompleted());
    world.Campaign->CompleteLevel(world.Level(3, 1), false);
    EXPECT_TRUE(world.Campaign->IsAllLevelsCompleted());
    EXPECT_EQ(world.Steps(&Achievements::Chapter3BaseLevelsCompleted), 0);
    EXPECT_EQ(world.Steps(&Achievements::OvelinLord), 3);
}

TEST(Campaign, KeepsItsRecordsWhenScenesComeAndGo) {
    std::string saved;
    {
        const CampaignWorld world({"Part_1/Level1", "Part_1/Level2"});
        world.Complete(1, 1);
        world.Campaign->SetHintIsUsed(world.Level(1, 2), 3);
        world.Campaign->ReceiveFeedback();
        saved = world.Store.GetString("Assets.Code.Progress.Campaign462717");
    }
    EXPECT_THAT(saved, HasSubstr(R"(\"_numberInChapter\":1,\"_state\":2)"));

    CampaignWorld later({"Part_1/Level7", "Part_1/Level8", "Part_1/Level2"});
    later.Store.SetString(Campaign::Key, saved);
    later.Restart();
    EXPECT_EQ(later.States(), "o#o");
    EXPECT_EQ(later.Level(1, 3).NumberInChapter(), 2);
    EXPECT_TRUE(later.Level(1, 3).WasHintOnRound(3));
    EXPECT_FALSE(later.Level(1, 3).WasHintOnRound(2));
    EXPECT_TRUE(later.Campaign->HasFeedback());

    later.Campaign->Save();
    EXPECT_THAT(later.Store.GetString(Campaign::Key), HasSubstr("Part_1/Level1.scene"));
}

TEST(Campaign, SetsADamagedTextAsideAndBeginsAnew) {
    const std::string key = Campaign::Key;
    for (const char* damaged :
         {"", "{\"TypeName\":", R"({"TypeName":"Other","Data":"{}","NonPrimitiveFieldsData":[]})",
          R"({"TypeName":"Assets.Code.Progress.Campaign","NonPrimitiveFieldsData":[],)"
          R"("Data":"{\"_levelsByPath\":[{\"_state\":7}]}"})"}) {
        CampaignWorld world(ThreeChapters);
        world.Store.SetString(key, damaged);
        world.Restart();
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(key))) << damaged;
        EXPECT_EQ(world.Store.GetString(key + ".damaged", "missing"), damaged);

        world.Complete(1, 1);
        world.Restart();
        EXPECT_EQ(world.States(), "*o## o# o");
    }
}

TEST(Campaign, KeepsWhatAnotherCopyCompletedThoughOneOfItsOwnSavesFailed) {
    const TempFolder folder;
    CampaignWorld first(ThreeChapters, folder.Path());
    CampaignWorld second(ThreeChapters, folder.Path());
    second.Complete(1, 1);
    {
        // Another program holds the store for longer than a save waits.
        Database holder(folder.Path() / Preferences::FileName, Database::Access::ReadWrite);
        holder.Execute("BEGIN IMMEDIATE");
        first->MakeCurrent();
        first.Complete(2, 1);
        EXPECT_THAT(first.TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
    }
    second->MakeCurrent();
    second.Complete(3, 1);

    // The first copy's failed save goes out with its next one, and must not undo the second's.
    first->MakeCurrent();
    first.Complete(1, 2);
    const CampaignWorld next(ThreeChapters, folder.Path());
    EXPECT_EQ(next.States(), "**oo *o *");
    EXPECT_EQ(first.States(), "**oo *o *");
}

} // namespace
} // namespace ovelin::test
