#pragma once

#include "engine/scene/component.h"

namespace ovelin::rules {

/// The component behind a view. Throws when the handle is empty.
template <class View>
Component& ComponentOf(const Handle<View>& view) {
    return dynamic_cast<Component&>(*view);
}

/// The object of a view, or null when there is no view or it has been destroyed.
template <class View>
SceneObject* ObjectOf(const Handle<View>& view) {
    return view ? &ComponentOf(view).Object() : nullptr;
}

} // namespace ovelin::rules
