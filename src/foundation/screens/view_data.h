#pragma once

#include "engine/render/camera.h"

namespace ovelin::foundation {

/// Where the screens of one scope go.
struct ViewData {
    ViewData(const Handle<SceneObject>& parent, const Handle<engine::Camera>& camera)
        : Parent(parent), Camera(camera) {}

    const Handle<SceneObject> Parent;
    /// Draws their canvases.
    const Handle<engine::Camera> Camera;
};

} // namespace ovelin::foundation
