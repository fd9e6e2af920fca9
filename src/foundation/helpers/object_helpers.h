#pragma once

#include "engine/scene/scene_object.h"

namespace ovelin::foundation {

/// Destroys the object at the end of the frame, if it still exists.
inline void SelfDestroy(const Handle<SceneObject>& object) {
    if (object) object->Destroy();
}

/// Enables or disables every renderer on and below the object.
void SetVisibility(SceneObject& object, bool isVisible);

inline void Hide(const Component& component) {
    component.Object().SetActive(false);
}

inline void Show(SceneObject& object) {
    object.SetActive(true);
}

/// The `T` on the component's own object, or else the nearest above it, or else the first below it.
template <class T>
T* GetComponentAnywhere(const Component& component) {
    const SceneObject& object = component.Object();
    T* found = object.GetComponentInParent<T>();
    return found ? found : object.GetComponentInChildren<T>();
}

} // namespace ovelin::foundation
