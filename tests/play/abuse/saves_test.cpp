/*
 * Checks that stored progress outlasts a kill in the middle of a save, two copies writing to one
 * folder, and damaged text. The kill test forks a child that completes levels on a data folder
 * until a timer kills it. A byte sent through a pipe after each level tells the parent how many
 * levels the next start must still show. The other tests load several campaigns from one folder,
 * and put mutated text under the stored keys before playing on.
 */
#include <climits>
#include <csignal>
#include <ctime>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "campaign/progress/campaign.h"
#include "campaign/social/ovelin_achievement.h"
#include "campaign/statistics/game_statistics.h"
#include "campaign/stored_text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences/preferences.h"
#include "multiplayer/lobby/self_player.h"
#include "play/abuse/abuse.h"
#include "support/play/running_game.h"

namespace ovelin::test {
namespace {

using namespace campaign;

// Chapters are asked for by number from 1 up, and the first number without a chapter ends the
// list, so the levels come out in chapter order.
std::vector<LevelDataPtr> LevelsOf(const ICampaign& campaign) {
    std::vector<LevelDataPtr> levels;
    for (int number = 1; const ChapterPtr chapter = campaign.TryGetChapter(number); ++number) {
        levels.insert(levels.end(), chapter->GetLevels().begin(), chapter->GetLevels().end());
    }
    return levels;
}

/// How many levels are completed before the first that is not.
std::size_t ProgressOf(const ICampaign& campaign) {
    // A completed level behind a gap does not count: with the first, second and fourth completed
    // the result is 2. When all are completed the search gives the end, and the result is the
    // number of levels.
    const std::vector<LevelDataPtr> levels = LevelsOf(campaign);
    return std::ranges::find_if_not(levels, &LevelData::IsCompleted) - levels.begin();
}

void CountMove() {
    GameStatistics(nullptr).TryUpdateLevelStatistics(1, 1, [](auto& level) { ++level.Moves; });
}

/// Has the system kill this process within the time that a few saves take.
void LightFuse(Random& random) {
    // Five milliseconds. The value goes into tv_nsec, which has to stay below one second.
    constexpr int LongestNanoseconds = 5'000'000;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    // SIGKILL can't be caught or blocked, so the child gets no chance to flush or tidy up.
    event.sigev_signo = SIGKILL;
    // The range starts at 1 because a zero delay would disarm the timer, and the child would then
    // save forever. The interval stays zero, so it fires once.
    const itimerspec delay{.it_value = {.tv_nsec = random.Range(1, LongestNanoseconds)}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) std::abort();
    if (timer_settime(timer, 0, &delay, nullptr) != 0) std::abort();
}

/// Completes level after level, and writes a byte to `receipts` for each.
[[noreturn]] void SaveUntilKilled(World& world, const std::filesystem::path& folder, int receipts,
                                  Random random) noexcept {
    // Sometimes while the store is being made, or recovers from the last kill.
    const bool isKilledAtStart = random.Next(4) == 0;
    if (isKilledAtStart) LightFuse(random);
    world.Add<Device>();
    world.Add<Preferences>(folder);
    const auto campaign = Campaign::Load();
    const std::vector<LevelDataPtr> levels = LevelsOf(*campaign);

    const std::size_t first = ProgressOf(*campaign);
    // Only the signal ends this loop. Past the last level it wraps round: with 10 levels and 8
    // completed it takes indexes 8, 9, 0, 1 and so on.
    for (std::size_t next = first;; ++next) {
        campaign->CompleteLevel(*levels[next % levels.size()], false);
        // The receipt follows the save. A kill between the two leaves a completed level without a
        // receipt, so the parent may count too few but not too many.
        if (write(receipts, "+", 1) != 1) std::abort();
        // In the other case the timer starts only after the first receipt, so that at least one
        // level is known to be completed.
        if (next == first && !isKilledAtStart) LightFuse(random);
        CountMove();
    }
}

/// Gives the number of levels that the killed process had completed.
std::size_t PlayAndKill(const std::filesystem::path& folder, int seed) {
    const TestWorld world;
    int receipts[2];
    if (pipe(receipts) != 0) throw std::runtime_error("There is no pipe to be had");
    const pid_t child = fork();
    // The child never returns from this call. Being noexcept, it also ends on an exception instead
    // of unwinding into a second copy of the test runner.
    if (child == 0) SaveUntilKilled(*world, folder, receipts[1], Random(seed));
    // The parent has to give up its own write end first. Reading reports the end of the pipe only
    // when no writer is left, so the loop below would otherwise wait forever.
    close(receipts[1]);

    std::size_t completed = 0;
    for (char receipt = 0; read(receipts[0], &receipt, 1) == 1;) ++completed;
    close(receipts[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // A child that aborted because a timer or a write failed ends by another signal and is caught
    // here.
    EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status));
    return completed;
}

TEST(Saves, OutlastKillsAtAnyMoment) {
    std::optional<TempFolder> data(std::in_place);
    std::size_t progress = 0;
    Abuse(2, [&](Random& random) {
        // The second kill meets what the first one left behind.
        std::size_t completed = PlayAndKill(data->Path(), random.Next(INT_MAX));
        if (random.Next(4) == 0) completed += PlayAndKill(data->Path(), random.Next(INT_MAX));

        bool isFinished = false;
        {
            RunningGame game({.Size = {128, 72}, .DataFolder = data->Path()});
            game.FinishLoading();
            EXPECT_TRUE(game.CanTap("Start"));
            EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty());

            const auto campaign = game.Resolve<ICampaign>();
            // With 4 levels known from before and 3 receipts, at least 7 must be completed, or all
            // of them if there are fewer. This has to be worked out before progress is
            // overwritten.
            const std::size_t expected = std::min(progress + completed, LevelsOf(*campaign).size());
            progress = ProgressOf(*campaign);
            EXPECT_GE(progress, expected);
            isFinished = campaign->IsAllLevelsCompleted();
        }
        // A finished campaign has no further progress to lose, so the next round starts in a new
        // folder and counts from zero.
        if (isFinished || random.Next(4) == 0) {
            data.emplace();
            progress = 0;
        }
    });
}

TEST(Saves, KeepTheLevelsThatEitherOfTwoRunningCopiesCompleted) {
    const TempFolder data;
    const auto start = [&data](const TestWorld& world) {
        world->MakeCurrent();
        world->Add<Preferences>(data.Path());
        return Campaign::Load();
    };
    const TestWorld first;
    const TestWorld second;
    const TestWorld later;
    // Both copies load before either has completed a level, so neither knows of the other's
    // progress.
    const auto busy = start(first);
    const auto idle = start(second);

    first->MakeCurrent();
    for (int level = 0; level < 3; ++level) busy->CompleteLevel(*LevelsOf(*busy)[level], false);
    second->MakeCurrent();
    // This copy still believes that nothing is completed. If its save simply replaced the stored
    // one, progress would fall from 3 to 1.
    idle->CompleteLevel(*LevelsOf(*idle)[0], false);

    const auto campaign = start(later);
    EXPECT_EQ(ProgressOf(*campaign), 3);
    EXPECT_EQ(LevelsOf(*campaign)[3]->State(), LevelState::Open);
}

/// Reads every kind of stored text, and plays on so that each is written again.
void PlayOn(Random& random) {
    const auto campaign = Campaign::Load();
    const std::vector<LevelDataPtr> levels = LevelsOf(*campaign);
    EXPECT_NE(levels.front()->State(), LevelState::Locked) << "there is no level to play";
    for (const LevelDataPtr& level : levels) {
        EXPECT_EQ(level->ChapterNumber(), Campaign::GetChapterNumber(level->LevelPath()));
    }
    campaign->CompleteLevel(*AnyOf(levels, random), false);

    GameStatistics(nullptr).GiveFeedback("More jelly");
    OvelinAchievement achievement("Undo50Moves", 50);
    achievement.Increment(nullptr);
    // The count may come from mutated text, yet the percentage must stay within its range.
    EXPECT_THAT(achievement.State().GetProgressInPercent(),
                testing::AllOf(testing::Ge(0), testing::Le(100)));
    multiplayer::SelfPlayer::Load()->Save();
}

TEST(Saves, AreReadOrSetAsideWhenMutated) {
    const std::string keys[] = {Campaign::Key, GameStatistics::PrefsKey,
                                "Ovelin_Achievement_State_Undo50Moves",
                                multiplayer::SelfPlayer::Key};
    TestWorld world(
        TestWorld::Files{{"SceneList.json", R"(["Part_1/Level1.scene", "Part_1/Level2.scene",
        "Part_1/Level1Hard.scene", "Part_2/Level1.scene", "Part_2/Level1Hard.scene"])"}});
    world->Add<Device>();
    auto& store = world->Add<Preferences>();
    Random setup(0);
    PlayOn(setup);
    CountMove();
    std::map<std::string, std::string> sound;
    for (const std::string& key : keys) sound[key] = store.GetString(key);

    Abuse(200, [&](Random& random) {
        // Putting all the texts back first means that each round meets exactly one damaged entry.
        for (const auto& [key, text] : sound) store.SetString(key, text);
        const std::string& key = AnyOf(keys, random);
        const std::string text = Evidence(JsonMutation(sound[key], random));
        store.SetString(key, text);
        EXPECT_NO_THROW(PlayOn(random));
        // An error is not required, since a mutation may leave the text readable. If one is
        // reported, it must name the key, and the damaged text must be kept unchanged beside it.
        for (const std::string& error : world.TakeErrors()) {
            EXPECT_THAT(error, testing::HasSubstr(key));
            EXPECT_EQ(store.GetString(key + ".damaged"), text);
        }
    });
}

} // namespace
} // namespace ovelin::test
