/*
 * Stretches a two-part tip from a bubble's cloud towards a point on the screen. An update derives
 * the wanted root, rotation and scales from the cloud's present place and size, then moves both
 * parts a share of the way there, so the tip trails a moving cloud smoothly.
 */
#include "foundation/bubble/bubble_tip.h"

#include <cmath>

#include <glm/ext/quaternion_common.hpp>

#include "foundation/bubble/dialog_bubble.h"
#include "foundation/helpers/math_helpers.h"
#include "foundation/helpers/vector_helpers.h"

namespace ovelin::foundation {
namespace {

/// How far inside the cloud's edges a tip has its root.
constexpr float RootInset = 30;
/// Tips aim from a little nearer the cloud's centre than their root, so they fan out.
constexpr float AimShare = 0.9f;
// Per second: at 60 frames a second, a frame covers 15 / 60, a quarter of what is left.
constexpr float FollowRate = 15;
constexpr float RetargetShare = 0.95f;

} // namespace

BubbleTip::Part::Part(SceneObject& object)
    : Object(object),
      InitialSize(std::abs(RectTransform::Of(object).LocalRect().Min.x)),
      InitialScale(object.GetTransform().LocalScale()) {}

// A part that is 40 long unscaled gets an x scale of 3 to span 120; its thickness stays as it was.
Vec3 BubbleTip::Part::ScaleToReach(float length) const {
    return {length / InitialSize, InitialScale.y, InitialScale.z};
}

BubbleTip::BubbleTip(const DialogBubble& owner, SceneObject& front, SceneObject& back)
    : _owner(owner), _front(front), _back(back) {}

void BubbleTip::SetTargetPositionOnScreen(Vec2 screenPoint) {
    _screenPoint = screenPoint;
    LerpFromCurrentToTarget(RetargetShare);
}

void BubbleTip::Update(float frameTime) {
    Lerp(frameTime * FollowRate);
}

void BubbleTip::Lerp(float t) {
    if (_screenPoint) _state = StateFor(*_screenPoint);
    // A frame longer than a fifteenth of a second would give a share above 1 and overshoot.
    LerpFromCurrentToTarget(Clamp01(t));
}

BubbleTip::TipState BubbleTip::StateFor(Vec2 screenPoint) const {
    const Rect cloud = _owner.Cloud->GetRect().LocalRect();
    const Vec2 point = ScreenToLocal(_owner.Cloud->Object(), screenPoint);
    // The nearest place to the point within the inset cloud: with edges at -100 and 100, a point
    // at x = 250 gives a root at x = 70.
    const Vec2 root = glm::clamp(point, cloud.Min + RootInset, cloud.Max - RootInset);
    // Points from the target back to the cloud, because the parts lie along their negative x axis
    // and so reach the opposite way.
    const Vec2 inwards = NormalizedOrZero(engine::Lerp(cloud.Center(), root, AimShare) - point);
    const float length = glm::distance(root, point + inwards * _owner.TipMargin);
    return {root, RotationAboutZ(MathHelpers::ToDegrees(std::atan2(inwards.y, inwards.x))),
            _front.ScaleToReach(length), _back.ScaleToReach(length)};
}

void BubbleTip::LerpFromCurrentToTarget(float t) {
    const auto move = [this, t](const Part& part, Vec3 scale) {
        Transform& place = part.Object->GetTransform();
        place.SetLocalPosition(engine::Lerp(place.LocalPosition(), {_state.TargetPosition, 0}, t));
        place.SetLocalScale(engine::Lerp(place.LocalScale(), scale, t));
        place.SetLocalRotation(glm::slerp(place.LocalRotation(), _state.TargetRotation, t));
    };
    move(_front, _state.FrontTipScale);
    move(_back, _state.BackTipScale);
}

} // namespace ovelin::foundation
