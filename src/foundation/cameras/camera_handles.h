#pragma once

#include "engine/render/camera.h"

namespace ovelin::foundation {

/// A camera as a service.
class ICamera {
public:
    virtual ~ICamera() = default;

    /// Empty once the camera's scene has been unloaded.
    virtual Handle<engine::Camera> Camera() const = 0;
};

// These add nothing: they let the container tell the two cameras apart.
class IMatchCamera : public virtual ICamera {};
class IMenuCamera : public virtual ICamera {};

class CameraWrapper final : public IMatchCamera, public IMenuCamera {
public:
    explicit CameraWrapper(const Handle<engine::Camera>& camera) : _camera(camera) {}

    Handle<engine::Camera> Camera() const override { return _camera; }

private:
    Handle<engine::Camera> _camera;
};

} // namespace ovelin::foundation
