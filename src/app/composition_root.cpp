/*
 * Fills a container builder with the services of the application, then builds the container either
 * for the whole game or for a single match. The factories registered here need a scope, so they
 * run when something is resolved and not at registration; they search the scenes loaded at that
 * moment and resolve one another. A later registration replaces an earlier one, which is how a
 * single match swaps in its own campaign and current level. Both ways of building hand the
 * container to a quit listener that disposes it.
 */
#include "app/composition_root.h"

#include <fmt/core.h>

#include "app/registration/common_registration.h"
#include "app/registration/lab_registration.h"
#include "app/registration/level_registration.h"
#include "app/registration/multiplayer_registration.h"
#include "app/registration/property_injection_extensions.h"
#include "app/root.h"
#include "campaign/loading/scene_loader.h"
#include "campaign/menu/level_goal_data_repository.h"
#include "campaign/options/language_popup.h"
#include "campaign/progress/campaign.h"
#include "campaign/progress/empty_campaign.h"
#include "campaign/social/achievement_migrations.h"
#include "campaign/social/sharing.h"
#include "campaign/statistics/game_statistics.h"
#include "campaign/statistics/statistics_reporter.h"
#include "campaign/stored_text.h"
#include "engine/core/error.h"
#include "engine/platform/desktop/address_opener.h"
#include "engine/platform/desktop/local_games_service.h"
#include "engine/scene/object_template.h"
#include "foundation/async/composite_disposable.h"
#include "foundation/helpers/scene_object_creation.h"
#include "foundation/helpers/tags.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/screens/view_data.h"
#include "foundation/sounds/ovelin_sounds.h"

namespace ovelin::app {
namespace {

using campaign::ICampaign;
using campaign::PublishingSettings;
using campaign::SceneLoader;
using campaign::SocialBehaviour;
using campaign::StatisticsReporter;
using CommonRegistration::FindInScenes;
using foundation::LocalizationBehaviour;
using foundation::OvelinSounds;
using foundation::SceneObjectCreation::CreateEmptyObjectWithComponent;
using PropertyInjectionExtensions::RegisterBehavior;

constexpr int StatisticsPort = 9264;
constexpr const char* StatisticsPath = "api/stats";
/// The length of the notice's clip.
constexpr float CopiedNoticeSeconds = 2.2f;

// Turns the engine's quit message into a call of `OnQuit`, so that code which is no component can
// act on it.
class ApplicationQuitListener final : public Component {
public:
    std::function<void()> OnQuit;

private:
    void OnApplicationQuit() override {
        // Calling an empty `std::function` throws, so a listener without a callback does nothing.
        if (OnQuit) OnQuit();
    }
};

/// The `T` of the loaded scenes, or else one on a new object of that name.
template <class T>
void RegisterFoundOrNew(ContainerBuilder& builder, const char* objectName) {
    // The lambda keeps the bare pointer and not a copy of the text, so `objectName` must outlive
    // the builder; the callers pass string literals. A component that a scene already holds is
    // preferred, and a new object is made only when the search finds none.
    RegisterBehavior<T>(builder, [objectName](Scope& scope) {
        T* found = FindInScenes<T>(scope);
        return found ? found : &CreateEmptyObjectWithComponent<T>(nullptr, objectName);
    }).SingleInstance();
}

/// What a build for another platform would fill differently.
void RegisterDesktopServices(ContainerBuilder& builder) {
    const auto gamesService = [](Scope&) {
        return std::make_shared<LocalGamesService>(campaign::Store(),
                                                   campaign::OvelinAchievementsList().Ids());
    };
    builder.Register<LocalGamesService>(gamesService).SingleInstance();
    // Leads the interface to the registration above, so that both types give the same instance.
    builder.Forward<LocalGamesService, IGamesService>();

    const auto shareSheet = [](Scope&) {
        auto sheet = std::make_shared<ClipboardShareSheet>();
        // Runs when something is copied, so the notice goes into the world that is current then.
        // It is destroyed after 2.2 seconds.
        sheet->Copied.AddListener([] {
            World::Current().GetScenes().Instantiate("CopiedNotice").Destroy(CopiedNoticeSeconds);
        });
        return sheet;
    };
    builder.Register<IShareSheet>(shareSheet).SingleInstance();
    builder.Register<DesktopAddressOpener, IAddressOpener>().SingleInstance();
}

void RegisterCampaign(ContainerBuilder& builder) {
    // The social behaviour is set before anyone receives the campaign, so resolving `ICampaign`
    // also finds or creates the `SocialBehaviour`. A single match replaces this registration, and
    // then no stored campaign is loaded.
    const auto load = [](Scope& scope) {
        auto stored = campaign::Campaign::Load();
        stored->SocialBehaviour = *scope.Resolve<SocialBehaviour>();
        return stored;
    };
    builder.Register<ICampaign>(load).SingleInstance();
    builder.Register<campaign::LevelGoalDataRepository>().SingleInstance();
    builder.Register<SceneLoader>().SingleInstance();
    builder.Forward<SceneLoader, campaign::ICurrentLevel>();
}

void RegisterStatistics(ContainerBuilder& builder) {
    RegisterFoundOrNew<StatisticsReporter>(builder, "StatisticsReporter");
    // The server comes from the resolved `PublishingSettings`, so replacing those before the build
    // changes the server here too.
    const auto configuration = [](Scope& scope) {
        return std::make_shared<campaign::StatisticsConfiguration>(
            scope.Resolve<PublishingSettings>()->StatisticsServer, StatisticsPort, StatisticsPath);
    };
    builder.Register<campaign::StatisticsConfiguration>(configuration).SingleInstance();
    builder.Register<campaign::GameStatistics>().SingleInstance();
}

void RegisterScreens(ContainerBuilder& builder) {
    CommonRegistration::RegisterCamera<foundation::IMenuCamera>(
        builder, std::string(foundation::Tags::MenuCamera));
    CommonRegistration::RegisterScreenNavigator(builder);
    CommonRegistration::RegisterCommonPopups(builder);
    // A match opened on its own has no `Root`, so a null one is expected here and passed on as a
    // null object.
    const auto viewData = [](Scope& scope) {
        const auto root = scope.Resolve<Root>();
        return std::make_shared<foundation::ViewData>(
            root ? &root->Object() : nullptr, scope.Resolve<foundation::IMenuCamera>()->Camera());
    };
    builder.Register<foundation::ViewData>(viewData).SingleInstance();
}

/// Throws `DataError` when the template cannot give one, since every screen would use it.
OvelinSounds* FindOrCreateSounds(Scope& scope) {
    if (OvelinSounds* found = FindInScenes<OvelinSounds>(scope)) return found;
    constexpr const char* Template = "OvelinSounds";
    auto* made = foundation::SceneObjectCreation::CreateWithComponent<OvelinSounds>(Template);
    if (!made)
        throw DataError(
            fmt::format("{}{} has no OvelinSounds", Template, ObjectTemplate::Extension));
    return made;
}

} // namespace

// Gives the default services, not yet built. `CompositionRoot` fills its `_builder` from here on
// construction, so what is registered through `Builder()` comes later and wins.
ContainerBuilder CompositionRoot::CreateBuilder() {
    ContainerBuilder builder;
    LevelRegistration::RegisterLevel(builder);
    builder.Register<PublishingSettings>().SingleInstance();
    RegisterDesktopServices(builder);
    RegisterCampaign(builder);
    RegisterStatistics(builder);
    RegisterMultiplayer(builder);
    RegisterLocalization(builder);
    RegisterSocial(builder);
    builder.Register<campaign::Sharing>().SingleInstance();
    RegisterBehavior<Root>(builder, FindInScenes<Root>).SingleInstance();
    LabRegistration::RegisterLab(builder);
    builder.Register<foundation::CompositeDisposable>();
    RegisterScreens(builder);
    RegisterBehavior<OvelinSounds>(builder, FindOrCreateSounds).SingleInstance();
    return builder;
}

void CompositionRoot::RegisterMultiplayer(ContainerBuilder& builder) {
    MultiplayerRegistration::RegisterServices(builder);
}

void CompositionRoot::RegisterLocalization(ContainerBuilder& builder) {
    using campaign::LanguagePopup;
    using foundation::OvelinLocalization;

    RegisterFoundOrNew<LocalizationBehaviour>(builder, "Localizations");
    RegisterBehavior<LanguagePopup>(builder, FindInScenes<LanguagePopup>);
    // The factory gets a function instead of a popup, so a `LanguagePopup` is looked up when one
    // is asked for, not when the factory is made. The function holds a share in the scope and so
    // keeps it alive.
    builder.Register<campaign::LanguagePopupFactory>([](Scope& scope) {
        return std::make_shared<campaign::LanguagePopupFactory>(
            [home = Share(scope)] { return home->Resolve<LanguagePopup>(); });
    });
    builder.Register<OvelinLocalization>([](Scope& scope) {
        // The container knows no constness; ask it for a `const OvelinLocalization`.
        return std::const_pointer_cast<OvelinLocalization>(
            scope.Resolve<LocalizationBehaviour>()->Localization());
    });
}

void CompositionRoot::RegisterSocial(ContainerBuilder& builder) {
    RegisterFoundOrNew<SocialBehaviour>(builder, "Social");
    builder.Register<campaign::LevelsToAchievementsMigration>().SingleInstance();
    builder.Register<campaign::AchievementsToLevelsMigration>().SingleInstance();
}

// Needs a loaded scene with a `Root`, which is dereferenced right after the build. Replacements
// for services must be in the builder before this call.
std::shared_ptr<SceneLoader> CompositionRoot::GetSceneLoader() {
    _container = _builder.Build();
    DisposeOnQuit(&_container->Resolve<Root>()->Object());
    // These three are resolved for the effect alone: each is found in the scenes or created now,
    // instead of waiting until another service asks for it.
    _container->Resolve<LocalizationBehaviour>();
    _container->Resolve<StatisticsReporter>();
    _container->Resolve<SocialBehaviour>();
    return _container->Resolve<SceneLoader>();
}

void CompositionRoot::BuildSingleMatch(const std::shared_ptr<campaign::ICurrentLevel>& launcher) {
    // Both registrations must come before `Build`. They replace the defaults: the launcher stands
    // for `ICurrentLevel` in place of the scene loader, and `EmptyCampaign` for `ICampaign`.
    _builder.RegisterInstance(launcher);
    _builder.Register<campaign::EmptyCampaign, ICampaign>().SingleInstance();
    _container = _builder.Build();
    DisposeOnQuit(nullptr);
    _container->Resolve<SceneLoader>()->SetStandAlone();

    const auto level = campaign::LevelData::StandAlone(World::Current().GetScenes().Active().Path);
    const auto factory = _container->Resolve<campaign::LevelFactory>();
    (*factory)(campaign::MatchType::Singleplayer, level)->Value->Start({});
}

// Call this after the build, since the lambda copies `_container` as it is now. The copy shares
// ownership, so the container outlives this object; `MatchLauncher` depends on that, as its
// `CompositionRoot` is a temporary.
void CompositionRoot::DisposeOnQuit(SceneObject* parent) const {
    CreateEmptyObjectWithComponent<ApplicationQuitListener>(parent, "ApplicationQuitListener")
        .OnQuit = [container = _container] { container->Dispose(); };
}

} // namespace ovelin::app
