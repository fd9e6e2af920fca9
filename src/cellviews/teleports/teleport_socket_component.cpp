/*
 * Fills the socket's outline with a surface, remembers the ripple values its material starts with,
 * and fades it in. `SpeedUp` and `SlowDown` then start routines that take the ripples to multiples
 * of the remembered values or back to them. The fades change only the alpha and `Animate` only the
 * ripples, so the two can run side by side. All of them work on the renderer's own material.
 */
#include "cellviews/teleports/teleport_socket_component.h"

#include "board/shapes/mesh_generator.h"
#include "cellviews/socket_filling.h"
#include "engine/core/context.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/material_helper.h"

namespace ovelin::cellviews {
namespace {

using foundation::MaterialHelper::SetAlpha;

constexpr const char* TimeScale = "_TimeScale";
constexpr const char* DensityCoeff = "_DensityCoeff";

constexpr float FadeStep = 0.04f;
constexpr float FadeStepDuration = 0.01f;
constexpr float FadedIn = 0.9f;
constexpr float FadedOut = 0.1f;

constexpr float FastScale = 1.5f;
constexpr float FastDensity = 5.5f;
constexpr float ChangeDuration = 0.3f;

} // namespace

void TeleportSocketComponent::OnStart() {
    Create(RequireSocketOf(*this));
}

void TeleportSocketComponent::Create(const board::SocketView& socketView) {
    _meshRenderer = AddSocketFilling(Object(), socketView, "TeleportMaterial");
    Mesh& mesh = *Object().RequireComponent<MeshFilter>().SharedMesh;
    // `AddSocketFilling` sets only vertices, triangles and uvs, so the normals are worked out
    // here.
    mesh.RecalculateNormals();
    board::MeshGenerator::Solve(mesh);

    const Material& material = *_meshRenderer->OwnMaterial();
    // Read before anything animates them. Until then both fields are 0 and there is no renderer,
    // so `SpeedUp`, `SlowDown` and `FadeOut` must come after `Create`.
    _initialScale = material.GetFloat(TimeScale);
    _initialDensity = material.GetFloat(DensityCoeff);
    StartCoroutine(FadeIn(_meshRenderer));
}

Routine TeleportSocketComponent::FadeIn(Handle<MeshRenderer> meshRenderer) {
    // Holding the pointer keeps the material alive across the waits.
    const std::shared_ptr<Material> material = meshRenderer->OwnMaterial();
    // Takes 23 steps, from 0 to 0.88, so the surface stays slightly transparent.
    for (float alpha = 0; alpha < FadedIn; alpha += FadeStep) {
        SetAlpha(*material, alpha);
        WAIT(Seconds(FadeStepDuration));
    }
}

Routine TeleportSocketComponent::FadeOut() {
    const std::shared_ptr<Material> material = _meshRenderer->OwnMaterial();
    // Starts from the present alpha, so a surface that is only partly faded in does not jump. From
    // 0.88 the last step is 0.12; at 0.1 or below nothing happens.
    for (float alpha = material->MainColor().A; alpha > FadedOut; alpha -= FadeStep) {
        SetAlpha(*material, alpha);
        WAIT(Seconds(FadeStepDuration));
    }
}

void TeleportSocketComponent::SpeedUp() {
    StartCoroutine(
        Animate(FastScale * _initialScale, FastDensity * _initialDensity, ChangeDuration));
}

void TeleportSocketComponent::SlowDown() {
    StartCoroutine(Animate(_initialScale, _initialDensity, ChangeDuration));
}

Routine TeleportSocketComponent::Animate(float toScale, float toDensity, float timeLenght) {
    const std::shared_ptr<Material> material = _meshRenderer->OwnMaterial();
    const float fromScale = material->GetFloat(TimeScale);
    const float fromDensity = material->GetFloat(DensityCoeff);
    // A `timeLenght` of 0 skips the loop, so nothing is divided by it and the material stays as it
    // is. Halfway through a `SpeedUp` from rest, the scale is 1.25 times its initial value.
    for (float time = 0; time < timeLenght; time += DeltaTime()) {
        material->SetFloat(TimeScale, Lerp(fromScale, toScale, time / timeLenght));
        material->SetFloat(DensityCoeff, Lerp(fromDensity, toDensity, time / timeLenght));
        WAIT(NextFrame());
    }
}

} // namespace ovelin::cellviews
