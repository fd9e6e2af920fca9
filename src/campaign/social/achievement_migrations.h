#pragma once

#include "campaign/progress/campaign_interface.h"
#include "campaign/social/migration_base.h"
#include "campaign/social/social_behaviour.h"

namespace ovelin::campaign {

/// Counts the levels that were completed before the first sign-in towards the achievements.
class LevelsToAchievementsMigration final : public MigrationBase {
public:
    LevelsToAchievementsMigration(std::shared_ptr<ICampaign> campaign,
                                  std::shared_ptr<SocialBehaviour> social);

private:
    bool CanApply() const override { return _social->Authenticated(); }
    void Migrate() override;
    void RaiseTo(SocialBehaviour::Selector achievement, int step);

    std::shared_ptr<ICampaign> _campaign;
    std::shared_ptr<SocialBehaviour> _social;
};

/// Completes as many levels as the achievements count, which brings progress to a new machine.
class AchievementsToLevelsMigration final : public MigrationBase {
public:
    AchievementsToLevelsMigration(std::shared_ptr<ICampaign> campaign,
                                  std::shared_ptr<SocialBehaviour> social);

private:
    bool CanApply() const override { return _social->Authenticated(); }
    void Migrate() override;
    void Restore(int chapterNumber, std::vector<LevelDataPtr> levels);

    std::shared_ptr<ICampaign> _campaign;
    std::shared_ptr<SocialBehaviour> _social;
};

} // namespace ovelin::campaign
