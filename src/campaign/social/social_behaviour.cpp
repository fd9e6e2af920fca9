/*
 * Signs in to the games service once, merges its achievements with the stored ones, and passes
 * achievement changes on. Control runs through callbacks: `Initialize`, then `OnAuthenticated`,
 * then `OnAchievementsLoaded`, and last the caller's `onSuccess`. Until sign-in succeeds, changes
 * go to the achievements with a null service, so they are stored but not sent. `Inject` must run
 * before `Initialize`.
 */
#include "campaign/social/social_behaviour.h"

#include <algorithm>
#include <utility>

#include "engine/container/scope.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ovelin::campaign {
namespace {

// Stops a null selector before it is dereferenced. The changing methods call it within
// `SafeExecute`, so it is logged there; from `GetAchievement` it reaches the caller.
SocialBehaviour::Selector Required(SocialBehaviour::Selector selector) {
    if (!selector) throw ArgumentOutOfRangeError("selector");
    return selector;
}

} // namespace

void SocialBehaviour::SafeExecute(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        LogError("Ошибка при выполнения действия");
        Log(LogLevel::Error, Describe(std::current_exception()));
    }
}

void SocialBehaviour::Inject(Scope& scope) {
    _service = scope.Resolve<IGamesService>();
}

void SocialBehaviour::Initialize(std::function<void()> onSuccess) {
    if (_authenticated.has_value()) return;
    // Set before the request, so a second call returns at once even while the first awaits its
    // answer. A failed sign-in also leaves a value here, and is not tried again.
    _authenticated = false;
    SafeExecute([&] {
        // The answer may come after the component is gone, hence the handle that is tested first.
        // It may also come after the outer `SafeExecute` has returned, so the callback needs its
        // own.
        _service->Authenticate([self = Handle(*this), then = std::move(onSuccess)](bool isSuccess) {
            if (self) SafeExecute([&] { self->OnAuthenticated(isSuccess, then); });
        });
    });
}

void SocialBehaviour::IncrementAchievement(Selector selector) {
    SafeExecute([&] { Select(selector).Increment(SignedInService()); });
}

void SocialBehaviour::SetAchievementStep(Selector selector, int step) {
    SafeExecute([&] { Select(selector).Set(step, SignedInService()); });
}

void SocialBehaviour::FullyUnlockAchievement(Selector selector) {
    SafeExecute([&] { Select(selector).Unlock(SignedInService()); });
}

const OvelinAchievement& SocialBehaviour::GetAchievement(Selector selector) const {
    return _ovelinAchievementsList.*Required(selector);
}

OvelinAchievementState SocialBehaviour::GetStateSnapshot(Selector selector) const {
    return GetAchievement(selector).State();
}

void SocialBehaviour::ShowAchievementsUi() {
    if (Authenticated()) SafeExecute([this] { _service->ShowAchievements(); });
}

void SocialBehaviour::OnAuthenticated(bool isSuccess, const std::function<void()>& onSuccess) {
    _authenticated = isSuccess;
    if (!isSuccess) return;
    _service->LoadAchievements([self = Handle(*this), onSuccess](const Entries& loaded) {
        if (!self) return;
        // Merging comes first, so `onSuccess` sees steps that already include the service's.
        self->OnAchievementsLoaded(loaded);
        SafeExecute(onSuccess);
    });
}

void SocialBehaviour::OnAchievementsLoaded(const Entries& loaded) {
    LogInfo("Loaded achievements {}", loaded.size());
    for (const ReportedAchievement& entry : loaded) {
        LogInfo("{}: {:.1f}", entry.Id, entry.PercentCompleted);
    }
    for (const Selector selector : OvelinAchievementsList::GetAll()) {
        // Each achievement is guarded on its own, so one that throws does not keep the others from
        // being merged.
        SafeExecute([&] { InitializeAndReportAchievementIfNecessary(loaded, Select(selector)); });
    }

    LogInfo("Initialized achievements {}", loaded.size());
    for (const Selector selector : OvelinAchievementsList::GetAll()) {
        const OvelinAchievementState state = GetStateSnapshot(selector);
        LogInfo("{}: {} / {}", Select(selector).Id(), state.CurrentStep, state.MaxStep);
    }
}

void SocialBehaviour::InitializeAndReportAchievementIfNecessary(const Entries& loaded,
                                                                OvelinAchievement& achievement) {
    const auto entry = std::ranges::find(loaded, achievement.Id(), &ReportedAchievement::Id);
    // Without an entry at the service, only the stored state is read again. The pointer leads into
    // `loaded` and is good just for this call.
    achievement.InitializeFromSavedOrReportedState(entry == loaded.end() ? nullptr : &*entry);
    // Sends what was earned while signed out, or what an earlier report failed to deliver.
    if (!achievement.State().Reported) achievement.Report(_service.get());
}

OvelinAchievement& SocialBehaviour::Select(Selector selector) {
    return _ovelinAchievementsList.*Required(selector);
}

} // namespace ovelin::campaign
