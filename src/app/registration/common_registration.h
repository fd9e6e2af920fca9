#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/container/container_builder.h"
#include "engine/scene/world.h"
#include "foundation/cameras/camera_handles.h"

/// What the scopes of the application, the main menu and a match each register for themselves.
namespace ovelin::app::CommonRegistration {

/// The scope also needs a `ViewData` and a `CameraCurtain`.
void RegisterScreenNavigator(ContainerBuilder& builder);
void RegisterCommonPopups(ContainerBuilder& builder);

/// The camera of the object tagged `name`, or else of a new instance of the template `name`.
/// The object is put below `parent`, or with null at the top of its scene.
Camera& FindOrCreateCamera(const std::string& name, SceneObject* parent);

template <class T>
void RegisterCamera(ContainerBuilder& builder, std::string name,
                    std::function<SceneObject*(Scope&)> parent = {}) {
    const auto wrap = [name = std::move(name), parent = std::move(parent)](Scope& scope) {
        Camera& camera = FindOrCreateCamera(name, parent ? parent(scope) : nullptr);
        return std::make_shared<foundation::CameraWrapper>(camera);
    };
    builder.Register<T>(wrap).SingleInstance();
}

/// The first active `T` of the loaded scenes, or null. It suits `RegisterBehavior` as it is.
template <class T>
T* FindInScenes(Scope& /*scope*/) {
    return World::Current().GetScenes().FindComponent<T>();
}

} // namespace ovelin::app::CommonRegistration
