/*
 * Grows and shrinks bonus views through one helper, `ScaleTo`. `AppearAtField` sets the scale to 0
 * before it starts the growth to 1, so the view never shows at full size first.
 */
#include "cellviews/bonuses/bonus_cell_views.h"

#include "engine/scene/scene_object.h"
#include "foundation/animation/animation_extensions.h"

namespace ovelin::cellviews {
namespace {

constexpr float AppearSeconds = 1;
constexpr float DisappearSeconds = 0.1f;
constexpr float AmplifierShrinkSeconds = 1;

Routine ScaleTo(const Component& view, float scale, const std::string& clipName, float duration) {
    // An empty routine ends at once, so the caller's wait passes straight on.
    if (view.IsDestroyed()) return {};
    view.Object().GetOrAddComponent<ClipPlayer>();
    return foundation::AnimationExtensions::Scale(view, Vec3(scale), clipName, duration);
}

} // namespace

void BonusCellViewBase::AppearAtField(Vec3 position) {
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalScale(Vec3(0));
    StartCoroutine(PlayAppearAnimation());
}

Routine BonusCellViewBase::PlayAppearAnimation() {
    WAIT(ScaleTo(*this, 1, "AppearAnimation", AppearSeconds));
}

Routine BonusCellViewBase::Disappear() {
    WAIT(ScaleTo(*this, 0, "DisappearAnimation", DisappearSeconds));
    // Asked again, since the view may have been destroyed by others while it shrank.
    if (!IsDestroyed()) Object().Destroy();
}

Routine MoveAmplifierCellView::ExplodeByBomb(Handle<rules::IBombCellView> /*bombCellView*/) {
    WAIT(ScaleTo(*this, 0, "MoveAmplifierCellControllerExplodeByBombOverride",
                 AmplifierShrinkSeconds));
}

} // namespace ovelin::cellviews
