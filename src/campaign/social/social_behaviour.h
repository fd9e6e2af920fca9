#pragma once

#include <optional>

#include "campaign/social/ovelin_achievements_list.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace ovelin::campaign {

/// The game's side of the games service: one sign-in a run, and the achievements, which also count
/// without it. What goes wrong in here is logged and never disturbs play.
class SocialBehaviour final : public Component, public IInjected {
public:
    using Selector = OvelinAchievementsList::Selector;

    /// Logs what `action` throws.
    static void SafeExecute(const std::function<void()>& action);

    void Inject(Scope& scope) override;

    /// Signs in and merges the service's achievements with the stored ones; then calls `onSuccess`.
    /// Only the first call does anything.
    void Initialize(std::function<void()> onSuccess);
    bool Authenticated() const { return _authenticated.value_or(false); }
    bool AchievementsAvailable() const { return Authenticated(); }

    void IncrementAchievement(Selector selector);
    void SetAchievementStep(Selector selector, int step);
    void FullyUnlockAchievement(Selector selector);

    /// These two throw `ArgumentOutOfRangeError` for the selector of none.
    const OvelinAchievement& GetAchievement(Selector selector) const;
    OvelinAchievementState GetStateSnapshot(Selector selector) const;

    /// Does nothing unless the player is signed in.
    void ShowAchievementsUi();

private:
    using Entries = std::vector<ReportedAchievement>;

    void OnAuthenticated(bool isSuccess, const std::function<void()>& onSuccess);
    void OnAchievementsLoaded(const Entries& loaded);
    void InitializeAndReportAchievementIfNecessary(const Entries& loaded,
                                                   OvelinAchievement& achievement);
    OvelinAchievement& Select(Selector selector);
    IGamesService* SignedInService() const { return Authenticated() ? _service.get() : nullptr; }

    std::shared_ptr<IGamesService> _service;
    /// Empty until sign-in is tried; false while it runs, and when it has failed.
    std::optional<bool> _authenticated;
    OvelinAchievementsList _ovelinAchievementsList;
};

} // namespace ovelin::campaign
