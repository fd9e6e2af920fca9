#pragma once

#include <memory>

#include "campaign/progress/chapter.h"
#include "engine/core/disposable.h"
#include "engine/scene/handle.h"

namespace ovelin::board {
class MatchCamera;
}
namespace ovelin::campaign {
class ICampaign;
}
namespace ovelin::foundation {
class IMatchCamera;
class ScreenNavigator;
} // namespace ovelin::foundation

namespace ovelin::match {

class MatchRoot;
class NavigateToLabFromLevelMenu;

/// What a won match leads to: progress in the campaign, and the menu that suits that progress.
class Victory final : public IDisposable {
public:
    /// The state of the level's chapter around a victory.
    struct Progress {
        campaign::ChapterState Before;
        campaign::ChapterState After;
    };

    Victory(std::shared_ptr<campaign::ICampaign> campaign,
            std::shared_ptr<const campaign::LevelData> level,
            std::shared_ptr<const MatchRoot> matchRoot,
            const std::shared_ptr<foundation::IMatchCamera>& matchCamera,
            std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
            std::shared_ptr<const NavigateToLabFromLevelMenu> toLab);

    Progress CompleteLevel() const;
    /// Freezes the board behind a menu. Where no menu has anything to offer, it leaves the level.
    void Celebrate(Progress progress) const;

    /// Thaws the camera, which goes on to show the next match.
    void Dispose() override;

private:
    campaign::ChapterState GetChapterState() const;

    std::shared_ptr<campaign::ICampaign> _campaign;
    std::shared_ptr<const campaign::LevelData> _level;
    std::shared_ptr<const MatchRoot> _matchRoot;
    Handle<board::MatchCamera> _matchCamera;
    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    std::shared_ptr<const NavigateToLabFromLevelMenu> _toLab;
};

} // namespace ovelin::match
