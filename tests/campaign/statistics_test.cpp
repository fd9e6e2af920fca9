/*
 * Checks that the counters are kept as one JSON record in the preferences, that damaged text does
 * not stop the counting, and that the record is posted over HTTP to a local listener.
 * GameStatistics is given an address but no store, so it works on the store of whichever world is
 * current. A test with two worlds therefore has to call MakeCurrent each time it changes sides.
 * The reporter test takes its objects from a container scope and drives the request frame by
 * frame.
 */
#include "campaign/campaign_world.h"
#include "campaign/statistics/game_statistics.h"
#include "campaign/statistics/statistics_reporter.h"
#include "support/http_listener.h"
#include "support/temp_folder.h"

namespace ovelin::test {
namespace {

using namespace campaign;
using testing::ElementsAre;
using testing::HasSubstr;

// The tests that take the default port only count and read and start no reporter, so the address
// does not matter to them.
GameStatistics StatisticsFor(int port = 1) {
    return GameStatistics(
        std::make_shared<StatisticsConfiguration>("http://127.0.0.1", port, "api/stats"));
}

void CountMove(GameStatistics& statistics, int chapter, int level) {
    statistics.TryUpdateLevelStatistics(chapter, level, [](auto& counted) { ++counted.Moves; });
}

TEST(Statistics, KeepEachLevelsCountersAndTheFeedbackInOneRecord) {
    const CampaignWorld world;
    auto& device = world->Get<Device>();
    device.UniqueIdentifier = "id";
    device.Name = "desk";
    device.Model = "tower";

    GameStatistics statistics = StatisticsFor();
    // Chapter 2 level 5 and chapter 5 level 2 share their numbers, so the key has to be the pair
    // in its order. The repeated pair adds to its first entry, giving 2 moves and 1, not three
    // entries.
    CountMove(statistics, 2, 5);
    CountMove(statistics, 5, 2);
    CountMove(statistics, 2, 5);
    statistics.GiveFeedback("Nice");
    statistics.GiveFeedback("Hard");

    // ArbitraryData is a string that itself holds JSON, hence the escaped quotes inside it.
    EXPECT_EQ(
        world.Store.GetString("DeviceStatisticsModel"),
        R"({"DeviceId":"id","DeviceName":"desk @ tower",)"
        R"("ArbitraryData":"{\"Feedbacks\":[\"\",\"Nice\",\"Hard\"]}","LevelStatistics":[)"
        R"({"LevelNumber":5,"ChapterNumber":2,"Plays":0,"Hints":0,"Moves":2,"Undos":0,"Restarts":0},)"
        R"({"LevelNumber":2,"ChapterNumber":5,"Plays":0,"Hints":0,"Moves":1,"Undos":0,"Restarts":0}]})");
}

TEST(Statistics, AddToWhatAnotherRunningCopyCounted) {
    const TempFolder folder;
    // Both worlds open the same folder, as two running copies of the game would.
    CampaignWorld first({}, folder.Path());
    CampaignWorld second({}, folder.Path());
    GameStatistics firstStatistics = StatisticsFor();
    GameStatistics secondStatistics = StatisticsFor();
    first->MakeCurrent();
    CountMove(firstStatistics, 1, 1);
    second->MakeCurrent();
    CountMove(secondStatistics, 1, 2);
    first->MakeCurrent();
    // The second copy has written since the first one last counted. Adding to a remembered record
    // would drop level 2 here, and the size would be 1 instead of 2.
    CountMove(firstStatistics, 1, 1);

    const auto counted = firstStatistics.GetStatistics().LevelStatistics;
    ASSERT_EQ(counted.size(), 2U);
    EXPECT_EQ(counted[0].Moves + counted[1].Moves, 3);
}

TEST(Statistics, MakeUpOneIdentifierForADeviceWithoutAny) {
    const CampaignWorld world;
    const std::string id = GameStatistics::GetStatistics().DeviceId;
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The second read must give the same identifier, so it may not be made up afresh on each call.
    EXPECT_EQ(GameStatistics::GetStatistics().DeviceId, id);
}

TEST(Statistics, SetADamagedTextAsideAndGoOnCounting) {
    // One text that is not JSON, one with a number in place of the list, and one whose outer JSON
    // is sound while the text inside ArbitraryData is not.
    for (const char* damaged : {"oops", R"({"LevelStatistics":4})", R"({"ArbitraryData":"{"})"}) {
        CampaignWorld world;
        world.Store.SetString(GameStatistics::PrefsKey, damaged);
        GameStatistics statistics = StatisticsFor();
        CountMove(statistics, 1, 1);
        CountMove(statistics, 1, 1);

        // Two counts give a single error: the first one replaces the damaged text, so the second
        // finds a readable record and brings Moves to 2.
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("is damaged")));
        EXPECT_EQ(world.Store.GetString("DeviceStatisticsModel.damaged"), damaged);
        EXPECT_EQ(GameStatistics::GetStatistics().LevelStatistics.at(0).Moves, 2);
    }
}

TEST(StatisticsReporter, PostsTheRecordWhenThereIsANetworkAndLogsARefusal) {
    for (const auto& [status, errors] : {std::pair{"200 OK", 0}, std::pair{"500 Sorry", 1}}) {
        CampaignWorld world;
        HttpListener listener;
        ContainerBuilder builder;
        builder.RegisterInstance(std::make_shared<StatisticsConfiguration>(
            "http://127.0.0.1", listener.Port, "api/stats"));
        builder.Register<GameStatistics>().SingleInstance();
        const auto scope = builder.Build();
        auto& reporter = world.Make("{}").AddComponent<StatisticsReporter>();
        reporter.InjectFrom(*scope);
        CountMove(*scope->Resolve<GameStatistics>(), 1, 1);
        // The reporter must go on working after the scope that injected it is gone.
        scope->Dispose();
        // Until the device reports a network, the routine ends at once, without waiting for a
        // frame.
        EXPECT_TRUE(world.Start(reporter.ReportStatistics()).IsDone());

        world->Get<Device>().IsInternetReachable = [] { return true; };
        world.Start(reporter.ReportStatistics());
        // The body is compared with this text to the last character, so it is read after the
        // counting is over.
        const std::string record = world.Store.GetString(GameStatistics::PrefsKey);
        listener.Serve(record, fmt::format("HTTP/1.1 {}\r\n\r\n", status), [&] {
            world.Step();
            return !reporter.IsReporting();
        });

        EXPECT_THAT(listener.Request, testing::StartsWith("POST /api/stats "));
        EXPECT_THAT(listener.Request, HasSubstr("Content-Type: application/json\r\n"));
        EXPECT_THAT(listener.Request, testing::EndsWith(record));
        EXPECT_EQ(world.TakeErrors().size(), errors);
    }
}

} // namespace
} // namespace ovelin::test
