/*
 * Tweens the tint alpha of a rig for the fades, and the view's position for the hop. `FadeOut` and
 * `FadeIn` look the rig up with `FindSkeleton` and hand it to `Fade`.
 */
#include "cellviews/cell_view_base.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "foundation/helpers/vector_helpers.h"
#include "foundation/tweens/tween.h"

namespace ovelin::cellviews {
namespace {

using namespace foundation;

constexpr Vec2 TrembleHeights{0.035f, 0.045f};
constexpr Vec2 TrembleDurations{0.085f, 0.12f};

Routine Fade(const Handle<RigRenderer>& skeleton, float targetAlpha) {
    if (!skeleton) return {};
    // Holds its own handle and tests it at each step, since the rig can go while the fade runs.
    const auto show = [skeleton](float alpha) {
        if (skeleton) skeleton->GetRig().Tint.A = alpha;
    };
    // Starts from the present alpha, so a fade that follows a broken-off one does not jump: from
    // 0.4 it runs to the target in the full `FadeDuration`.
    const float alpha = skeleton->GetRig().Tint.A;
    return Tween::F::Ease(CellViewBase::FadeDuration, alpha, targetAlpha, Ease::EaseOutSine, show)
        .Iterate();
}

} // namespace

void CellViewBase::Tremble() {
    const float height = SharedRandom().Range(TrembleHeights.x, TrembleHeights.y);
    const float duration = SharedRandom().Range(TrembleDurations.x, TrembleDurations.y);
    const Vec3 rest = GetTransform().Position();
    const auto place = [this](Vec3 position) { GetTransform().SetPosition(position); };
    StartCoroutine(
        Tween::V::Ease(duration, rest, AddY(rest, height), Ease::Linear, place).BothWays());
}

Routine CellViewBase::FadeOut() {
    return FadeOutSkeleton(FindSkeleton());
}

Routine CellViewBase::FadeIn(float targetAlpha) {
    return Fade(FindSkeleton(), targetAlpha);
}

float CellViewBase::SetAlpha(float alpha) {
    RigRenderer* skeleton = FindSkeleton();
    // Gives back the alpha from before the change, so that a caller can restore it.
    return skeleton ? std::exchange(skeleton->GetRig().Tint.A, alpha) : 0;
}

Routine CellViewBase::FadeOutSkeleton(const Handle<RigRenderer>& skeleton) {
    return Fade(skeleton, 0);
}

RigRenderer* CellViewBase::FindSkeleton() const {
    return IsDestroyed() ? nullptr : Object().GetComponent<RigRenderer>();
}

} // namespace ovelin::cellviews
