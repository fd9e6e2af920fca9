/*
 * Drives the real game as a player would, turning move texts into taps on sockets and stepping
 * simulated time between them. The constructor lays out a small campaign around the named level
 * and opens it. Playing and using buttons both end in a wait on one shared test of whether the
 * game is at rest, so callers may inspect the board straight afterwards. The remaining methods
 * read the state of the running match or campaign.
 */
#include "play/match/played_level.h"

#include <sstream>

#include <gtest/gtest.h>

#include "board/sockets/socket_view.h"
#include "campaign/loading/scene_loader.h"
#include "campaign/progress/campaign.h"
#include "campaign/statistics/game_statistics.h"
#include "cellviews/living/living_cell_view.h"
#include "engine/render/camera.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/cameras/main_screen_image_effect.h"
#include "match/hints/hint_state.h"
#include "match/hints/hinter.h"
#include "rules/game/game_action_history.h"
#include "rules/residents/basic_cell.h"
#include "support/boards/board_text.h"
#include "support/project_root.h"

namespace ovelin::test {
namespace {

// Only the first level gets the named scene; the other four are copies of Sleeper. Keys drop
// everything up to the first slash, so "Assets/Levels/X" becomes "Levels/X".
PlaySettings CampaignBeginningWith(const std::string& name, IVec2 size) {
    using L = PlayedLevel;
    PlaySettings settings{.Size = size,
                          .Levels = {{L::First, L::Second, L::Hard, L::NextChapter, L::NextHard}}};
    for (const std::string& path : *settings.Levels) {
        const std::string source = path == L::First ? name : "Sleeper";
        settings.ExtraAssets[path.substr(path.find('/') + 1)] =
            ReadFile(ProjectRoot() / "tests/Assets/Levels/Match" / (source + ".scene"));
    }
    return settings;
}

} // namespace

PlayedLevel::PlayedLevel(const std::string& name, IVec2 size)
    : GameInLevel(CampaignBeginningWith(name, size)) {
    OpenLevel(First);
}

// Reading the board costs one frame. Positions are compared before that step and the views counted
// after it, so a view left behind by a vanished cell fails the test.
std::string PlayedLevel::Board() {
    const rules::GameField& field = Game().Field();
    std::size_t cells = 0;
    for (const rules::Player& player : field.Players()) {
        for (const rules::BasicCell* cell : field.GetPlayerBasicCells(player.Id())) {
            const Vec3 socket = field.Sockets().GetSocketView(cell->SocketId())->GetCenter();
            EXPECT_NEAR(cell->View()->GetTransform().Position().x, socket.x, 0.1f);
            ++cells;
        }
    }
    // What has just vanished is destroyed at the end of a frame.
    Step();
    EXPECT_EQ((*this)->GetScenes().FindComponents<cellviews::LivingCellView>().size(), cells);
    return BoardText(field);
}

// The path must belong to a chapter of the running campaign, since the lookup is dereferenced
// directly.
campaign::LevelData& PlayedLevel::Record(const std::string& scenePath) {
    const int chapter = campaign::Campaign::GetChapterNumber(scenePath);
    return *(*Resolve<campaign::ICampaign>()->TryGetChapter(chapter))[scenePath];
}

campaign::LevelStatisticsModel PlayedLevel::Statistics() {
    return campaign::GameStatistics::GetStatistics().LevelStatistics.at(0);
}

float PlayedLevel::Greyness() {
    const SceneObject& camera = Get<foundation::IMatchCamera>()->Camera()->Object();
    return camera.RequireComponent<foundation::MainScreenImageEffect>().Desaturation;
}

void PlayedLevel::Play(std::string_view moves) {
    std::istringstream text{std::string(moves)};
    int from = 0;
    int to = 0;
    // The sign between the numbers is read but not used: "0>2" and "0+2" tap the same sockets, and
    // the rules decide what the move is. An empty text plays nothing.
    for (char kind = 0; text >> from >> kind >> to;) {
        TapSocket(from);
        TapSocket(to);
        Settle();
    }
}

void PlayedLevel::Use(std::string_view button) {
    TapButton(button);
    Settle();
}

void PlayedLevel::AwaitHint() {
    // The state learns of a spent charge only when the lamp has gone dark.
    StepSeconds(0.5f);
    StepUntil([&] { return Get<match::HintState>()->HintProgress >= 1; });
}

void PlayedLevel::Settle() {
    StepUntil([this] { return IsSettled(); }, Patience);
}

void PlayedLevel::AwaitAnotherTry() {
    // A finished game counts as settled, so without the second condition this could return before
    // the new match has begun.
    StepUntil([this] { return IsSettled() && !Game().IsOver(); }, Patience);
}

bool PlayedLevel::IsSettled() {
    // Scene loading is asked first, so the level's own objects are not looked up while it lasts.
    if (Resolve<campaign::SceneLoader>()->IsLoading() || Get<campaign::ILevel>()->IsLoading())
        return false;
    if (Get<foundation::EnumeratorLock>()->IsTaken() || Get<match::Hinter>()->IsHinting())
        return false;
    if (Get<rules::GameActionHistory>()->IsUndoing()) return false;
    // A finished game is at rest whoever's turn it is; otherwise the player at the screen must be
    // to move.
    return Game().IsOver() || Game().Field().CurrentPlayer().IsLocal();
}

} // namespace ovelin::test
