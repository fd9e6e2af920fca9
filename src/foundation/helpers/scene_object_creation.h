#pragma once

#include <string>
#include <utility>

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

/// Makes objects in the current world. A missing or damaged template is a `DataError`.
namespace ovelin::foundation::SceneObjectCreation {

namespace detail {
SceneObject& CreateOrReport(const std::string& templateName);
SceneObject& CreateEmpty(std::string name);
} // namespace detail

/// An instance that keeps the template's local placement below `parent`.
SceneObject& CreateFromResource(const std::string& templateName, SceneObject* parent = nullptr);

/// The `T` of a new instance; null when it has none. A missing template is also logged.
template <class T>
T* CreateWithComponent(const std::string& templateName) {
    return detail::CreateOrReport(templateName).GetComponent<T>();
}

/// A `T` on a new object at the world's origin. Without a name, the object is named after `T`.
template <class T>
T& CreateEmptyObjectWithComponent(SceneObject* parent, std::string name = {}) {
    SceneObject& object = detail::CreateEmpty(name.empty() ? TypeName<T>() : std::move(name));
    T& component = object.AddComponent<T>();
    object.SetParent(parent, Keep::WorldPlacement);
    return component;
}

} // namespace ovelin::foundation::SceneObjectCreation
