#pragma once

#include "foundation/cameras/image_effect.h"

namespace ovelin::foundation {

/// The circular wipe that closes the picture for a change of scene and opens it afterwards.
/// A collapse and an expand never overlap: the later one waits.
class TransitionImageEffect final : public ImageEffect {
public:
    TransitionImageEffect() : ImageEffect("TransitionMaterial") {}

    /// How strongly the rim of the opening ripples.
    float Intensity = 0.06f;
    /// Of the opening: -1 is closed, and from 11.2 the whole picture shows.
    float Radius = -1;
    engine::Color Color = engine::Color::White();
    /// The centre of the opening, in fractions of the screen.
    Vec4 Position{0.5f, 0.5f, 0, 0};
    /// Whether it animates by itself when created, and which way.
    bool AnimateOnStart = false;
    bool IsExpandMode = false;

    /// Leaves the effect enabled and the picture closed.
    Routine Collapse();
    /// Opens the picture after a short pause, and disables the effect.
    Routine Expand();

    void Fields(FieldList& fields) override;

private:
    struct Look {
        float Intensity;
        float Radius;
    };

    void OnCreate() override;
    void OnFrame() override;
    void PushInputs(engine::Material& material) const override;
    Routine Animate(Look from, Look to, int framesBefore);

    bool _isAnimating = false;
    float _acc = 0;
    float _smoothTime = 0;
};

} // namespace ovelin::foundation
