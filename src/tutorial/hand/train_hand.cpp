/*
 * Shows and moves two rigs, a hand and a thumb, which are created inactive under the match's root.
 * The _isVisible flag ties the hand's calls together: AppearIn raises it, Disappear lowers it, and
 * Tap plays only while it is up. MoveTo ignores the flag, and the thumb has no part in it.
 */
#include "tutorial/hand/train_hand.h"

#include "cellviews/animation/skeletal_animation_extensions.h"
#include "engine/scene/world.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/helpers/vector_helpers.h"
#include "foundation/tweens/tween.h"
#include "match/match_root.h"

namespace ovelin::tutorial {
namespace {

using namespace foundation;
using cellviews::SkeletalAnimationExtensions::PlayAndWait;

constexpr float MoveDuration = 0.6f;

RigRenderer& CreateHidden(const std::string& templateName, const match::MatchRoot& matchRoot) {
    SceneObject& object =
        matchRoot.GetWorld().GetScenes().Instantiate(templateName, &matchRoot.Object());
    object.SetActive(false);
    return object.RequireComponent<RigRenderer>();
}

} // namespace

TrainHand::TrainHand(const std::shared_ptr<const match::MatchRoot>& matchRoot,
                     std::shared_ptr<const IMatchCamera> matchCamera)
    : _matchCamera(std::move(matchCamera)),
      _hand(CreateHidden("Hand", *matchRoot)),
      _thumbUp(CreateHidden("ThumbUp", *matchRoot)) {}

Routine TrainHand::AppearIn(Vec3 position) {
    // The flag is raised before the animation is awaited, so a second call during it returns at
    // once and leaves the position alone.
    if (!_hand || std::exchange(_isVisible, true)) co_return;
    // Placed before it is activated, so that it does not show at its former position.
    _hand->GetTransform().SetLocalPosition(position);
    _hand->Object().SetActive(true);
    WAIT(PlayAndWait(*_hand, "appear"));
}

Routine TrainHand::Disappear() {
    if (_hand && std::exchange(_isVisible, false)) WAIT(PlayAndWait(*_hand, "disappear"));
}

Routine TrainHand::Tap() const {
    // The rig of a hand that has not appeared stands still, and would be waited for in vain.
    if (_hand && _isVisible) WAIT(PlayAndWait(*_hand, "tap"));
}

Routine TrainHand::MoveTo(Vec3 position) const {
    if (!_hand) co_return;
    const auto slide = [this, from = _hand->GetTransform().LocalPosition(), position](float share) {
        // Checked at each step of the tween, because the hand can be destroyed during the 0.6
        // seconds.
        if (_hand) _hand->GetTransform().SetLocalPosition(Lerp(from, position, share));
    };
    WAIT(Tween::F::Ease(MoveDuration, 0, 1, Ease::EaseInOutCubic, slide).Iterate());
}

Routine TrainHand::ThumbUp() const {
    if (!_thumbUp) co_return;
    const Vec3 middle = _matchCamera->Camera()->GetTransform().LocalPosition();
    // Only the camera's x and y are kept: from (2, 1, -10) the thumb goes to (2, 1, 0).
    _thumbUp->GetTransform().SetLocalPosition(ChangeZ(middle, 0));
    _thumbUp->Object().SetActive(true);
    WAIT(PlayAndWait(*_thumbUp, "thumb up"));
}

void TrainHand::Dispose() {
    if (_hand) _hand->Object().Destroy();
    if (_thumbUp) _thumbUp->Object().Destroy();
}

} // namespace ovelin::tutorial
