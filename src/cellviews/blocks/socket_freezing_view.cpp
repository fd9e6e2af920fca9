/*
 * Builds and animates the cover of a frozen or blocked socket: a filling, a border and an eye that
 * can show a count. OnCreate makes the hidden eye, OnStart adds the rest and starts the
 * appearance. Melt and Break may be called earlier, as their routines wait for OnStart, and Break
 * also for the appearance. It ends by destroying the object.
 */
#include "cellviews/blocks/socket_freezing_view.h"

#include <fmt/core.h>

#include "cellviews/animation/skeletal_animation_extensions.h"
#include "cellviews/blocks/molecule_green_content.h"
#include "cellviews/cell_resources.h"
#include "engine/core/error.h"
#include "engine/render/meshes/line_renderer.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"
#include "engine/skeleton/bone_follower.h"
#include "foundation/animation/material_helper.h"
#include "foundation/helpers/vector_helpers.h"
#include "foundation/tweens/tween.h"

namespace ovelin::cellviews {
namespace {

using namespace foundation;
using namespace SkeletalAnimationExtensions;

constexpr float ViewDepth = -3;
constexpr Vec3 EyePosition{0, 0, -0.5f};
constexpr Vec3 BorderPosition{0, 0, -1};
constexpr float BorderWidth = 0.15f;
// 0.15 / 2.5 = 0.06, a little less than half the width, so the line's outer edge reaches slightly
// past the outline.
constexpr float BorderInset = BorderWidth / 2.5f;
// Left and up from the corner: a box with its right side at 1 and its bottom at -1 gives (0.89,
// -0.89).
constexpr Vec2 IndicatorInset{-0.11f, 0.11f};
// Apart from track 0, where the eye appears, idles and disappears, so that a new count does not
// cut those off.
constexpr int CounterTrack = 1;
constexpr float AppearanceDuration = 0.2f;
constexpr float RemovalDuration = 0.1f;

/// Near the lower right corner of the box around the outline.
Vec2 IndicatorPoint(const board::SocketView& socket) {
    const Rect bounds = Mesh{.Vertices = socket.TranslatedPoints()}.Bounds();
    return Vec2(bounds.Max.x, bounds.Min.y) + IndicatorInset;
}

/// Ends with the shared material again, so that all sockets of a kind are drawn together.
Routine FadeInPart(Handle<Renderer> part) {
    // Must be read before OwnMaterial is asked for, as it is what the renderer gets back at the
    // end.
    const std::shared_ptr<Material> shared = part->SharedMaterial;
    MaterialHelper::SetAlpha(*part->OwnMaterial(), 0);
    WAIT(MaterialHelper::FadeIn(part->OwnMaterial(), AppearanceDuration));
    part->SharedMaterial = shared;
}

} // namespace

void SocketFreezingView::OnCreate() {
    // At once, so that whoever adds a view whose eye cannot be made learns of it.
    SceneObject& eye = GetWorld().GetScenes().Instantiate(CellResources::SocketEye, &Object());
    _eye = eye.GetComponent<RigRenderer>();
    // Both are checked here because CreateEye later uses them without a test.
    if (!_eye || !eye.GetComponentInChildren<BoneFollower>()) {
        throw DataError(fmt::format("{}{}: an eye needs a RigRenderer and a BoneFollower",
                                    CellResources::SocketEye, ObjectTemplate::Extension));
    }
    _eye->IsVisible = false;
}

void SocketFreezingView::OnStart() {
    // Even if it fails: a turn must not wait for ever.
    _isStarted = true;
    GetTransform().SetLocalPosition(ChangeZ(GetTransform().LocalPosition(), ViewDepth));

    const board::SocketView& socket = RequireSocketOf(*this);
    CreateFilling(socket);
    CreateEye(socket);
    CreateBorder(socket);
    // Kept so that PlayRemoval can wait until it is done.
    _appearance = StartCoroutine(PlayAppearance());
}

void SocketFreezingView::CreateFilling(const board::SocketView& socket) {
    SceneObject& object = GetWorld().GetScenes().CreateObject("greenContent", &Object());
    _filling = object.AddComponent<MoleculeGreenContent>().Create(socket, ContentMaterialName());
}

void SocketFreezingView::CreateEye(const board::SocketView& socket) {
    SceneObject& object = _eye->Object();
    object.GetTransform().SetLocalPosition(EyePosition);
    _eye->GetRig().SetSkin(SkinName());
    // The eye's own object is the owner, so the loop, which does not run on this view, ends when
    // the eye is destroyed.
    _idle = std::make_shared<Idle>(*_eye, object);

    const Handle indicator = object.GetComponentInChildren<BoneFollower>();
    indicator->GetTransform().SetLocalPosition({IndicatorPoint(socket), 0});
}

void SocketFreezingView::CreateBorder(const board::SocketView& socket) {
    SceneObject& object = GetWorld().GetScenes().CreateObject("lineObject", &Object());
    object.GetTransform().SetLocalPosition(BorderPosition);

    auto& line = object.AddComponent<LineRenderer>();
    for (const Vec3& point : socket.TranslatedPoints()) {
        const float distance = glm::length(point);
        // Pulls each point towards the origin by the inset: at distance 0.5 the factor is 1 - 0.06
        // / 0.5 = 0.88, which leaves 0.44. Points within the inset go to the origin itself, which
        // avoids a division by zero and a point thrown across to the other side.
        line.Points.push_back(distance > BorderInset ? point * (1 - BorderInset / distance)
                                                     : Vec3(0));
    }
    // Repeats the first point to close the outline; an empty list has no front to repeat.
    if (!line.Points.empty()) line.Points.push_back(line.Points.front());
    // The points are relative to the socket, so the line has to follow its object.
    line.UseWorldSpace = false;
    line.SetWidth(BorderWidth);
    line.SharedMaterial = GetWorld().GetAssets().Load<Material>(BorderMaterialName());
    _border = line;
}

Routine SocketFreezingView::PlayAppearance() {
    // A lifetime of 0 means that no count is shown.
    if (Lifetime > 0) StartCoroutine(ShowCount(Lifetime));
    StartCoroutine(FadeInPart(_filling));
    StartCoroutine(FadeInPart(_border));
    // Only started here; the wait below is for the scaling.
    PlayAndWaitToken(*_eye, "appear");
    WAIT(ScaleEye(0, 1, AppearanceDuration));

    _eye->IsVisible = true;
    _idle->Start();
}

Routine SocketFreezingView::Melt(int lifetime) {
    return WhileAlive(ShowCount(lifetime));
}

Routine SocketFreezingView::ShowCount(int lifetime) {
    while (!_isStarted) WAIT(NextFrame());
    // The rig needs an animation for each count it is given, such as "counter 3" for 3.
    WAIT(PlayAndWait(*_eye, fmt::format("counter {}", lifetime), CounterTrack));
}

Routine SocketFreezingView::Break() {
    return WhileAlive(PlayRemoval());
}

Routine SocketFreezingView::PlayRemoval() {
    while (!_isStarted || !_appearance.IsDone()) WAIT(NextFrame());
    // Missing if OnStart failed before CreateEye, since _isStarted is set ahead of both.
    if (_idle) _idle->Stop();
    WAIT(PlayAndWait(*_eye, "disappear"));

    StartCoroutine(ScaleEye(1, 0, RemovalDuration));
    // Fades the renderer's own material, as the shared one would take other sockets with it.
    StartCoroutine(MaterialHelper::FadeOut(_border->OwnMaterial(), RemovalDuration));
    // All three effects last equally long, so waiting for one is enough before the object goes.
    WAIT(MaterialHelper::FadeOut(_filling->OwnMaterial(), RemovalDuration));
    Object().Destroy();
}

Routine SocketFreezingView::ScaleEye(float from, float to, float duration) const {
    // Captures the handle and not this view, because the tween runs on after the call returns.
    const auto scale = [eye = _eye](float size) { eye->GetTransform().SetLocalScale(Vec3(size)); };
    return Tween::F::Lerp(duration, from, to, scale).Iterate();
}

} // namespace ovelin::cellviews
