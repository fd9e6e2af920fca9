/*
 * Records a won level in the campaign and picks where the player goes next. CompleteLevel reads
 * the chapter's state on both sides of the record, and Celebrate compares the two, so it needs the
 * pair from the call that recorded this very win. Celebrate also freezes the camera, which this
 * class thaws in Dispose.
 */
#include "match/game_over/victory.h"

#include "board/camera/match_camera.h"
#include "campaign/progress/campaign_interface.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/screens/screen_navigator.h"
#include "match/match_root.h"
#include "match/navigate_to_lab_from_level_menu.h"
#include "match/screens/game_over/chapter_completed_menu.h"
#include "match/screens/game_over/hard_levels_completed_menu.h"
#include "match/screens/game_over/sp_success_game_over_menu.h"
#include "match/screens/game_over/sp_success_puzzle_game_over_menu.h"

namespace ovelin::match {

using campaign::ChapterState;
using foundation::ScreenNavigator;

Victory::Victory(std::shared_ptr<campaign::ICampaign> campaign,
                 std::shared_ptr<const campaign::LevelData> level,
                 std::shared_ptr<const MatchRoot> matchRoot,
                 const std::shared_ptr<foundation::IMatchCamera>& matchCamera,
                 std::shared_ptr<ScreenNavigator> screenNavigator,
                 std::shared_ptr<const NavigateToLabFromLevelMenu> toLab)
    : _campaign(std::move(campaign)),
      _level(std::move(level)),
      _matchRoot(std::move(matchRoot)),
      _matchCamera(matchCamera->Camera()->Object().RequireComponent<board::MatchCamera>()),
      _screenNavigator(std::move(screenNavigator)),
      _toLab(std::move(toLab)) {}

Victory::Progress Victory::CompleteLevel() const {
    // Has to be read before the campaign is told, or both states would be the same and no chapter
    // menu would open.
    const ChapterState before = GetChapterState();
    _campaign->CompleteLevel(*_level, /*reportAchievement=*/true);
    return {before, GetChapterState()};
}

void Victory::Celebrate(Progress progress) const {
    using enum ChapterState;
    constexpr auto mode = ScreenNavigator::Mode::DestroyPrevious;

    _matchCamera->Freeze();
    // The menu follows the step, not the state: replaying a level in a chapter that is at
    // BaseLevelCompleted already gives the same state twice and falls through to the tests below.
    // The chapter tests come first, so a puzzle that completes its chapter gets the chapter's
    // menu.
    if (progress.Before == Open && progress.After == BaseLevelCompleted) {
        _screenNavigator->NavigateTo<ChapterCompletedMenu>(mode);
    } else if (progress.Before == BaseLevelCompleted && progress.After == Gold) {
        _screenNavigator->NavigateTo<HardLevelsCompletedMenu>(mode);
    } else if (_matchRoot->GameMode() == rules::GameMode::Puzzle) {
        _screenNavigator->NavigateTo<SpSuccessPuzzleGameOverMenu>(mode);
    } else if (_campaign->TryGetNextLevel(*_level)) {
        _screenNavigator->NavigateTo<SpSuccessGameOverMenu>(mode);
    } else {
        _toLab->Execute();
    }
}

void Victory::Dispose() {
    if (_matchCamera) _matchCamera->Unfreeze();
}

ChapterState Victory::GetChapterState() const {
    const auto chapter = _campaign->TryGetChapter(_level->ChapterNumber());
    // A level without a chapter reads as Locked both times, which matches neither chapter menu.
    return chapter ? chapter->State() : ChapterState::Locked;
}

} // namespace ovelin::match
