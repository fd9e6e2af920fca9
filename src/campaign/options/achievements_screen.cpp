/*
 * Lists the achievements with their texts and progress when the local games service asks for its
 * screen. Inject looks for that service, OnStart subscribes to its request, and Show fills one row
 * for each achievement before it sets the animator's flag.
 */
#include "campaign/options/achievements_screen.h"

#include <algorithm>

#include "campaign/social/social_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/container/scope.h"
#include "engine/core/error.h"
#include "engine/platform/desktop/local_games_service.h"
#include "engine/scene/world.h"
#include "foundation/localization/localization_behaviour.h"

namespace ovelin::campaign {
namespace {

std::string TextOf(const std::string& key, const foundation::OvelinLocalization& texts) {
    const auto field = foundation::OvelinLocalization::FindField(key);
    // A key without a text is shown as it is, so a missing translation is visible on the screen.
    return field ? texts.*field : key;
}

} // namespace

void AchievementRow::Show(const OvelinAchievement& achievement,
                          const foundation::OvelinLocalization& texts) {
    const std::string key = "Achievement_" + achievement.Id();
    Title->SetText(TextOf(key, texts));
    Description->SetText(TextOf(key + "_Description", texts));

    const OvelinAchievementState& state = achievement.State();
    // The count is kept within its range for display: step 12 of 10 reads "10/10" and fills the
    // bar. MaxStep must be above 0, as the bar's share is divided by it.
    const int steps = std::clamp(state.CurrentStep, 0, state.MaxStep);
    Steps->SetText(fmt::format("{}/{}", steps, state.MaxStep));
    // Divided as floats, since 3 / 4 in integers would leave the bar empty instead of at 0.75.
    Bar->FillAmount = static_cast<float>(steps) / static_cast<float>(state.MaxStep);
    Earned->SetActive(state.Completed());
}

void AchievementRow::Fields(FieldList& fields) {
    fields.Add("Title", Title).Add("Description", Description).Add("Steps", Steps);
    fields.Add("Bar", Bar).Add("Earned", Earned);
}

void AchievementsScreen::Inject(Scope& scope) {
    // A platform's own games service shows a screen of its own; this one serves the local service.
    if (const auto local = scope.ResolveAll<LocalGamesService>(); !local.empty()) {
        // Without a local service this stays null, and OnStart then subscribes to nothing.
        _service = local.front();
    }
    _social = scope.Resolve<SocialBehaviour>();
    _localization = scope.Resolve<foundation::LocalizationBehaviour>();
}

void AchievementsScreen::Fields(FieldList& fields) {
    fields.Add("List", List).Add("Row", Row);
}

void AchievementsScreen::Validate() const {
    if (!Row) throw DataError("it needs a Row");
}

void AchievementsScreen::OnStart() {
    if (_service) _subscription = _service->ScreenRequested.Subscribe([this] { Show(); });
}

void AchievementsScreen::OnDestroy() {
    // The subscription's callback captures this object, so it must not outlast it.
    if (_subscription) _subscription->Dispose();
}

void AchievementsScreen::Show() {
    std::size_t index = 0;
    for (const auto selector : OvelinAchievementsList::GetAll()) {
        // Rows are made only when the list runs out of them. The first showing of five
        // achievements makes five rows, and later ones refill the same five with the current
        // progress. Children already in the list are used as rows too, so each needs an
        // AchievementRow.
        if (index == List->Children().size()) GetWorld().GetScenes().Instantiate(*Row, List.Get());
        List->Children()[index++]->RequireComponent<AchievementRow>().Show(
            _social->GetAchievement(selector), *_localization->Localization());
    }
    Object().RequireComponent<Animator>().SetFlag("Show", true);
}

void AchievementsScreen::CheckParts() const {
    NeedComponent<Animator>().NeedFlags({"Show"});
}

} // namespace ovelin::campaign
