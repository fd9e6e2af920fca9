/*
 * Holds registrations that several scopes share, and the lookup behind `RegisterCamera`, which
 * reuses an object of the loaded scenes before it creates one.
 */
#include "app/registration/common_registration.h"

#include "foundation/cameras/camera_curtain.h"
#include "foundation/popups/popup_presenter.h"
#include "foundation/screens/screen_navigator.h"

namespace ovelin::app::CommonRegistration {

void RegisterScreenNavigator(ContainerBuilder& builder) {
    builder.Register<foundation::ViewModelFactory>().SingleInstance();
    builder.Register<foundation::ScreenNavigator>().SingleInstance();
    builder.Register<foundation::PopupPresenter>().SingleInstance();
}

void RegisterCommonPopups(ContainerBuilder& builder) {
    builder.Register<foundation::TwoButtonsPopupFactory>();
    builder.Register<foundation::OneButtonPopupFactory>();
}

Camera& FindOrCreateCamera(const std::string& name, SceneObject* parent) {
    Scenes& scenes = World::Current().GetScenes();
    SceneObject* object = scenes.FindWithTag(name);
    if (!object) object = &scenes.Instantiate(name);
    // This applies to a found object as well: it leaves its former parent for the new one, but
    // `Keep::WorldPlacement` leaves it where it stood in the world.
    object->SetParent(parent, Keep::WorldPlacement);
    return object->RequireComponent<Camera>();
}

} // namespace ovelin::app::CommonRegistration
