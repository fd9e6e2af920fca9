/*
 * Opens a scope of its own for each visit to the main menu. The application's scope gets a
 * `LabFactory`; calling it begins a child scope, lets `RegisterLabInScope` fill it, and returns
 * the `Laboratory` paired with that scope. The `Laboratory` and the `TablesNavigator` are looked
 * up in the loaded scenes, so the menu's scene must be loaded before the factory is called.
 */
#include "app/registration/lab_registration.h"

#include "app/registration/common_registration.h"
#include "app/registration/multiplayer_registration.h"
#include "app/registration/property_injection_extensions.h"
#include "campaign/loading/scene_loader.h"
#include "campaign/menu/initial_greeting_event.h"
#include "campaign/menu/laboratory.h"
#include "campaign/menu/tables/tables_container.h"
#include "engine/core/error.h"
#include "foundation/cameras/camera_curtain.h"
#include "foundation/screens/view_data.h"
#include "multiplayer/connect_screens/multiplayer_entrance.h"

namespace ovelin::app::LabRegistration {
namespace {

using campaign::Laboratory;
using campaign::TablesNavigator;
using CommonRegistration::FindInScenes;
using PropertyInjectionExtensions::RegisterBehavior;

Handle<Camera> MenuCameraOf(Scope& scope) {
    return scope.Resolve<foundation::IMenuCamera>()->Camera();
}

void RegisterCameras(ContainerBuilder& builder) {
    // The screen navigator needs a `CameraCurtain` and a `ViewData`. In the menu both work with
    // the menu camera, whereas a match gives its curtain the match camera.
    const auto curtain = [](Scope& scope) {
        return std::make_shared<foundation::CameraCurtain>(MenuCameraOf(scope));
    };
    builder.Register<foundation::CameraCurtain>(curtain).SingleInstance();
}

void RegisterLabMenus(ContainerBuilder& builder) {
    CommonRegistration::RegisterScreenNavigator(builder);
    const auto viewData = [](Scope& scope) {
        const auto laboratory = scope.Resolve<Laboratory>();
        // `FindInScenes` gives null when no active `Laboratory` is loaded. The check comes before
        // `laboratory->Object()`, which would otherwise be called on null.
        if (!laboratory) throw DataError("the main menu has no active Laboratory");
        return std::make_shared<foundation::ViewData>(laboratory->Object(), MenuCameraOf(scope));
    };
    builder.Register<foundation::ViewData>(viewData).SingleInstance();
    builder.Register<campaign::InitialGreetingEvent>().SingleInstance();
    CommonRegistration::RegisterCommonPopups(builder);
}

} // namespace

void RegisterLab(ContainerBuilder& builder) {
    const auto factory = [](Scope& application) {
        // The returned function runs after this lambda has ended, so it captures a shared handle
        // to the scope and not the reference.
        return std::make_shared<campaign::LabFactory>([parent = Share(application)] {
            const std::shared_ptr<Scope> scope = parent->BeginScope(RegisterLabInScope);
            auto laboratory = scope->Resolve<Laboratory>();
            // Resolved for the sake of creating it; the result itself is not needed here.
            scope->Resolve<multiplayer::MultiplayerEntrance>();
            // The scope travels with the `Laboratory`, so whoever holds the result also holds the
            // services behind it.
            return std::make_shared<foundation::Disposable<Laboratory>>(std::move(laboratory),
                                                                        scope);
        });
    };
    builder.Register<campaign::LabFactory>(factory).SingleInstance();
}

void RegisterLabInScope(ContainerBuilder& builder) {
    RegisterBehavior<Laboratory>(builder, FindInScenes<Laboratory>).SingleInstance();
    RegisterBehavior<TablesNavigator>(builder, FindInScenes<TablesNavigator>).SingleInstance();
    RegisterCameras(builder);
    MultiplayerRegistration::RegisterLobbyScreens(builder);
    RegisterLabMenus(builder);
}

} // namespace ovelin::app::LabRegistration
