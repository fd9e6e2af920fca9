#pragma once

#include "engine/core/disposable.h"
#include "engine/render/camera.h"

namespace ovelin::foundation {

/// Dims a camera's picture behind a screen. Its animations run one after another, in the order
/// they were asked for. The camera needs a `MainScreenImageEffect`.
class CameraCurtain final : public Shared, public IDisposable {
public:
    static constexpr float AnimationDuration = 0.15f;
    static constexpr float TargetClarity = 0.7f;
    static constexpr float TargetAmount = 0.5f;
    static constexpr Color TargetColor{0.15f, 0.04f, 0.21f, 1};

    explicit CameraCurtain(const Handle<Camera>& camera) : _camera(camera) {}

    /// The last request, whatever the picture shows by now.
    bool IsSet() const { return _isSet; }

    /// Plays its animation even when the curtain is set already. The camera takes no swipes
    /// until `Unset`.
    void Set();
    void Unset();
    void Dispose() override { Unset(); }

private:
    void Request(bool isSet);
    Routine Animate(RoutineHandle previous, bool isSet);

    Handle<Camera> _camera;
    RoutineHandle _lastAnimation;
    bool _isSet = false;
};

} // namespace ovelin::foundation
