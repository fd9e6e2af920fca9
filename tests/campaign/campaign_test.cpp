/*
 * Checks how the campaign is put together from a list of scenes, how wins open levels and
 * chapters, and how records survive damage, changed scenes and a second running copy. A test makes
 * a CampaignWorld, completes levels or plants text in its store, and after Restart reads the
 * outcome mostly from States. That string has a group for each chapter and a sign for each level:
 * * completed, o open, # locked. Chapters and places are counted from 1.
 */
#include <fmt/format.h>

#include "campaign/campaign_world.h"
#include "engine/platform/preferences/database.h"
#include "support/temp_folder.h"

namespace ovelin::test {
namespace {

using namespace campaign;
using Achievements = OvelinAchievementsList;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The number before the dot is the chapter, and places follow the order of the list, not the level
// names: Level0, Level17, Level1Hard and Level12Hard are places 1 to 4 of chapter 1. "Elsewhere"
// belongs to no chapter and is passed over.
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
    // The search ends with the chapter; it does not go on to the first level of the next.
    EXPECT_FALSE(world.Campaign->TryGetNextLevel(world.Level(1, 4)));
    // Looking at a new campaign must not write it; the key appears only with a save.
    EXPECT_FALSE(world.Store.HasKey(Campaign::Key));
}

TEST(Campaign, CountsASceneThatIsNoLevelAndNamesOneWithoutAChapter) {
    const CampaignWorld world({"Part_1/Intro", "Part_1/Level1"});
    // Intro takes place 1 without being shown as a level, so Level1 is second and starts locked.
    EXPECT_EQ(world.States(), "#");
    EXPECT_EQ(world.Level(1, 1).NumberInChapter(), 2);
    EXPECT_THAT(ErrorOf([] { Campaign::GetChapterNumber("Part_X/Level1"); }), HasSubstr("Part_X"));
}

TEST(Campaign, OpensLevelsAndChaptersAsTheyAreCompleted) {
    using enum ChapterState;
    // The rows build on one another in a single world. Winning both base levels opens both hard
    // ones at once along with chapter 2, and the hard ones can be won in either order. The
    // repeated win at place 3 must not count the gold chapter again. Chapter 2 has no hard levels,
    // so its last base level makes it gold directly.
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
    // With false the level's own chapter achievement stays at 0, but the chapter still becomes
    // gold and adds the third step to OvelinLord.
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
        // The key is spelled out here and taken from Campaign::Key below, so a changed constant
        // shows up as a failure instead of as lost progress.
        saved = world.Store.GetString("Assets.Code.Progress.Campaign462717");
    }
    // The quotes are escaped because the campaign's data is JSON text inside a JSON string.
    EXPECT_THAT(saved, HasSubstr(R"(\"_numberInChapter\":1,\"_state\":2)"));

    CampaignWorld later({"Part_1/Level7", "Part_1/Level8", "Part_1/Level2"});
    later.Store.SetString(Campaign::Key, saved);
    later.Restart();
    // Level7 and Level8 are new and take places 1 and 2, open and locked. Level2 keeps its record:
    // still open and still number 2, though it now stands third.
    EXPECT_EQ(later.States(), "o#o");
    EXPECT_EQ(later.Level(1, 3).NumberInChapter(), 2);
    EXPECT_TRUE(later.Level(1, 3).WasHintOnRound(3));
    EXPECT_FALSE(later.Level(1, 3).WasHintOnRound(2));
    EXPECT_TRUE(later.Campaign->HasFeedback());

    later.Campaign->Save();
    // Level1 is no longer in the list, but its record is saved again, so the progress is there if
    // the scene returns.
    EXPECT_THAT(later.Store.GetString(Campaign::Key), HasSubstr("Part_1/Level1.scene"));
}

TEST(Campaign, SetsADamagedTextAsideAndBeginsAnew) {
    const std::string key = Campaign::Key;
    // Among these are a text cut short, a foreign type name and a level state that does not exist;
    // each makes the whole text unusable.
    for (const char* damaged :
         {"", "{\"TypeName\":", R"({"TypeName":"Other","Data":"{}","NonPrimitiveFieldsData":[]})",
          R"({"TypeName":"Assets.Code.Progress.Campaign","NonPrimitiveFieldsData":[],)"
          R"("Data":"{\"_levelsByPath\":[{\"_state\":7}]}"})"}) {
        CampaignWorld world(ThreeChapters);
        world.Store.SetString(key, damaged);
        world.Restart();
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(key))) << damaged;
        // The default "missing" tells a copy that was never made from one that was.
        EXPECT_EQ(world.Store.GetString(key + ".damaged", "missing"), damaged);

        world.Complete(1, 1);
        world.Restart();
        EXPECT_EQ(world.States(), "*o## o# o");
    }
}

/// A record as the game stores it, of a scene such as "Part_1/Level2".
std::string Record(std::string_view scene, int chapter, int number, LevelState state) {
    return fmt::format(
        R"({{"_chapterNumber":{},"_hintRounds":[],"_isHard":{},"_levelName":"",)"
        R"("_levelPath":"Assets/Levels/{}.scene","_numberInChapter":{},"_state":{}}})",
        chapter, scene.ends_with("Hard"), scene, number, static_cast<int>(state));
}

std::string StoredCampaign(const std::vector<std::string>& records) {
    const std::string data =
        fmt::format(R"({{"_isFirstLaunch":false,"_levelsByPath":[{}],"_hasFeedback":false}})",
                    fmt::join(records, ","));
    // ToJson adds the quotes and escapes the inner ones, which is why the Data placeholder stands
    // without quotes.
    return fmt::format(R"({{"TypeName":"{}","Data":{},"NonPrimitiveFieldsData":[]}})",
                       Campaign::StoredTypeName, ToJson(data));
}

TEST(Campaign, LeavesOutOnlyTheRecordsThatNoGameWrites) {
    using enum LevelState;
    // Loaded as they are, these records give "**oo *o o"; each case below damages or adds one.
    const std::vector<std::string> sound = {
        Record("Part_1.1/Level0", 1, 1, Reward),   Record("Part_1.2/Level17", 1, 2, Reward),
        Record("Part_1.6/Level1Hard", 1, 3, Open), Record("Part_1.6/Level12Hard", 1, 4, Open),
        Record("Part_2.1/Level1", 2, 1, Reward),   Record("Part_2.1/Level2", 2, 2, Open),
    };
    // One past the last index, used as the mark for "append instead of replace".
    const std::size_t added = sound.size();
    // A level left out begins as a new one, but for what the others have opened.
    const struct {
        std::size_t Replaced;
        std::string Damaged;
        const char* Named;
        const char* States;
    } cases[] = {
        {0, Record("Part_1.1/Level0", 1, 1, Locked), "Part_1.1/Level0.scene", "o*oo *o o"},
        {1, Record("Part_1.2/Level17", 2, 2, Reward), "Part_1.2/Level17.scene", "*ooo *o o"},
        {5, Record("Part_2.1/Level2", 1, 2, Open), "Part_2.1/Level2.scene", "**oo *o o"},
        {2, R"({"_levelPath":"Assets/Levels/Part_1.6/Level1Hard.scene","_state":7})",
         "Part_1.6/Level1Hard.scene", "**oo *o o"},
        {added, R"({"_isHard":"yes"})", "does not name", "**oo *o o"},
        {added, "[]", "does not name", "**oo *o o"},
    };
    const std::string key = Campaign::Key;
    for (const auto& [replaced, damaged, named, states] : cases) {
        SCOPED_TRACE(damaged);
        std::vector<std::string> records = sound;
        if (replaced == added) records.push_back(damaged);
        else records[replaced] = damaged;
        const std::string text = StoredCampaign(records);

        CampaignWorld world(ThreeChapters);
        world.Store.SetString(key, text);
        world.Restart();
        EXPECT_THAT(world.TakeErrors(), ElementsAre(AllOf(HasSubstr(key), HasSubstr(named))));
        // The copy set aside is the full text, sound records included, not just the part that was
        // dropped.
        EXPECT_EQ(world.Store.GetString(key + ".damaged", "missing"), text);
        EXPECT_EQ(world.States(), states);

        // What is saved next is sound.
        world.Campaign->Save();
        world.Restart();
        EXPECT_THAT(world.TakeErrors(), testing::IsEmpty());
        EXPECT_EQ(world.States(), states);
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
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
        // The lock goes when holder is destroyed at the end of the block.
        holder.Execute("BEGIN IMMEDIATE");
        first->MakeCurrent();
        // The win stays in this copy's memory although the save fails with an error.
        first.Complete(2, 1);
        EXPECT_THAT(first.TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
    }
    second->MakeCurrent();
    second.Complete(3, 1);

    // The first copy's failed save goes out with its next one, and must not undo the second's.
    first->MakeCurrent();
    first.Complete(1, 2);
    const CampaignWorld next(ThreeChapters, folder.Path());
    // Places 1 of chapters 1 and 3 come from the second copy, place 2 of chapter 1 and the late
    // place 1 of chapter 2 from the first.
    EXPECT_EQ(next.States(), "**oo *o *");
    // Saving also brings the other copy's wins into the running one, not only into the store.
    EXPECT_EQ(first.States(), "**oo *o *");
}

} // namespace
} // namespace ovelin::test
