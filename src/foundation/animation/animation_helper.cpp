/*
 * Wraps the animation builder for use as a component. The open and close calls start a routine on
 * the component itself and return at once, while `AnimateScale` and `AnimateAnchoredPostion`
 * return a routine that the caller has to run.
 */
#include "foundation/animation/animation_helper.h"

#include "engine/animation/clip_player.h"
#include "foundation/animation/animation_builder.h"

namespace ovelin::foundation {

void AnimationHelper::CloseByScale() {
    StartCoroutine(AnimateScale(0));
}

void AnimationHelper::OpenByScale() {
    StartCoroutine(AnimateScale(1));
}

void AnimationHelper::DisableWithDelay() {
    StartCoroutine(DeactivateLater());
}

Routine AnimationHelper::AnimateScale(Vec3 scale) {
    // The body runs when the routine is stepped, which may be after the component was destroyed.
    if (IsDestroyed()) co_return;
    WAIT(BuildAnimation(*this, AnimationLength).AddScaleClip(scale).Play());
}

Routine AnimationHelper::AnimateAnchoredPostion(Vec2 position) {
    if (IsDestroyed()) co_return;
    WAIT(BuildAnimation(*this, AnimationLength).AddAnchoredPositionClip(position).Play());
}

void AnimationHelper::Fields(FieldList& fields) {
    fields.Add("AnimationLength", AnimationLength).Add("StartAction", StartAction);
    fields.Add("InitialScale", InitialScale);
}

void AnimationHelper::OnCreate() {
    // `Play` requires a `ClipPlayer` on the object, so one is made sure of before anything can be
    // animated.
    Object().GetOrAddComponent<ClipPlayer>();
}

void AnimationHelper::OnStart() {
    if (StartAction == Action::None) return;
    // Must come before the animation starts, because the builder takes the current scale as its
    // beginning.
    GetTransform().SetLocalScale(InitialScale);
    if (StartAction == Action::OpenByScale) OpenByScale();
    else CloseByScale();
}

Routine AnimationHelper::DeactivateLater() {
    // As long as a scale clip lasts, so a `CloseByScale` called alongside has its time to play.
    WAIT(Seconds(AnimationLength));
    Object().SetActive(false);
}

} // namespace ovelin::foundation
