/*
 * Drives the particles' speed and the view's size from a single share between 0 and 1, which the
 * tween plays forwards to quicken and in reverse to calm down. `OnCreate` records the systems and
 * the resting size that each step relies on.
 */
#include "cellviews/teleports/teleport_socket_view.h"

#include "engine/scene/scene_object.h"
#include "foundation/animation/animation_extensions.h"
#include "foundation/tweens/tween.h"

namespace ovelin::cellviews {
namespace {

using namespace foundation;

constexpr float QuickeningDuration = 0.2f;
constexpr float FullSpeed = 2;
constexpr float FullSize = 1.3f;
constexpr float ClosingDuration = 0.4f;

} // namespace

// Not in `OnStart`: by then an undo has shrunk the view, to let it grow in.
void TeleportSocketView::OnCreate() {
    // Inactive systems are included, so one that is switched on later has followed the speed too.
    const auto systems = Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    _particleSystems.assign(systems.begin(), systems.end());
    _restingScale = GetTransform().LocalScale();
    Object().GetOrAddComponent<ClipPlayer>();
}

Routine TeleportSocketView::Close() {
    if (IsDestroyed()) co_return;
    WAIT(AnimationExtensions::Scale(*this, Vec3(0), "TeleportClosingAnimationClip",
                                    ClosingDuration));
}

TweenIterator<> TeleportSocketView::Quickening() {
    // The tween may outlast the view; the handle then tests false and the step does nothing.
    const auto show = [view = Handle(*this)](float share) {
        if (view) view->ShowQuickening(share);
    };
    return Tween::F::Ease(QuickeningDuration, 0, 1, Ease::EaseInOutSine, show);
}

void TeleportSocketView::ShowQuickening(float share) {
    for (const auto& system : _particleSystems) {
        system->SimulationSpeed = Lerp(1.0f, FullSpeed, share);
    }
    // Reckoned from the resting size, so steps do not pile up. A share of 0.5 gives 1.15 times
    // that size and a speed of 1.5.
    GetTransform().SetLocalScale(_restingScale * Lerp(1.0f, FullSize, share));
}

} // namespace ovelin::cellviews
