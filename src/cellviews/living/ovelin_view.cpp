/*
 * Gives a living cell the voice, the birth animation and the capture of a good or bad cell, while
 * the base class runs the motions and calls in here.
 */
#include "cellviews/living/ovelin_view.h"

#include <fmt/core.h>

#include "foundation/async/multiple_enumerators.h"

namespace ovelin::cellviews {
namespace {

using namespace SkeletalAnimationExtensions;

constexpr float DefaultMix = 0.1f;
constexpr float BadPitch = 0.9f;
constexpr float GoodPitch = 1.5f;

} // namespace

OvelinView::OvelinView() : LivingCellView(DefaultMix, /*sleepsWhileHidden=*/false) {}

float OvelinView::Pitch(float soundFactor) const {
    // A factor of 0.7 gives 0.63 for a bad cell and 1.05 for a good one.
    return (IsBadCell ? BadPitch : GoodPitch) * soundFactor;
}

std::string OvelinView::OffspringAnimation(const Heading& heading) const {
    return fmt::format("divide {} dublicate", heading.Word());
}

Routine OvelinView::GiveWayTo(Handle<RigRenderer> successor) {
    // Lowered while both are seen, and raised back afterwards.
    DecrementSortingOrder(successor);
    successor->IsVisible = true;
    WAIT(foundation::MultipleEnumerators::WhenAllParams(PlayAndWait(Skeleton(), "disappear"),
                                                        PlayAndWait(*successor, "attack")));
    IncrementSortingOrder(successor);
}

} // namespace ovelin::cellviews
