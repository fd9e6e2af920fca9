#pragma once

#include <memory>

#include "campaign/social/ovelin_achievement.h"
#include "engine/container/injected.h"
#include "engine/core/disposable.h"
#include "engine/scene/object_template.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace ovelin::engine {
class LocalGamesService;
}

namespace ovelin::foundation {
class LocalizationBehaviour;
struct OvelinLocalization;
} // namespace ovelin::foundation

namespace ovelin::campaign {

class SocialBehaviour;

/// One line of the `AchievementsScreen`.
class AchievementRow final : public Component {
public:
    Handle<Text> Title;
    Handle<Text> Description;
    Handle<Text> Steps;
    Handle<Image> Bar;
    /// Shown once it is earned.
    Handle<SceneObject> Earned;

    /// Its texts have the keys "Achievement_" + its identifier, and that + "_Description".
    void Show(const OvelinAchievement& achievement, const foundation::OvelinLocalization& texts);

    void Fields(FieldList& fields) override;
};

/// The screen of the `LocalGamesService`. Its object's `Animator` shows it while the flag "Show"
/// is set.
class AchievementsScreen final : public Component, public IInjected {
public:
    void CheckParts() const override;
    /// Gets an instance of `Row` for each achievement.
    Handle<SceneObject> List;
    std::shared_ptr<ObjectTemplate> Row;

    void Inject(Scope& scope) override;
    void Fields(FieldList& fields) override;
    void Validate() const override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Show();

    std::shared_ptr<LocalGamesService> _service;
    std::shared_ptr<SocialBehaviour> _social;
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    DisposablePtr _subscription;
};

} // namespace ovelin::campaign
