/*
 * Finds a timeline's value at a time and adds a weighted part of its difference from a base pose.
 * Because the differences are measured from the base and not from the growing result, the numeric
 * values of layers whose weights add up to 1 end at their weighted mean.
 */
#include "engine/skeleton/animation/timeline.h"

#include <cmath>

namespace ovelin::engine {
namespace {

constexpr float FullTurn = 360;

/// Of two pictures that are being mixed, the one with this weight is shown.
constexpr float LeadingWeight = 0.5f;

// Pictures cannot be averaged, so one is chosen and `Presence` carries the fade. Over an empty
// slot, a picture of weight 0.25 is set at once with presence 0.25. `NoPicture` leaves the old
// picture in place and only lowers its presence.
void BlendPicture(int picture, float weight, const SlotPose& base, SlotPose& slot) {
    const bool isShown = picture != NoPicture;
    if (isShown && (weight >= LeadingWeight || slot.Presence <= 0)) slot.Picture = picture;
    slot.Presence += weight * ((isShown ? 1.0f : 0.0f) - base.Presence);
}

/// A somersault that is interrupted ends by the shorter way instead of unwinding.
float WeightedTurn(float turn, float weight) {
    // A turn of 270 degrees at weight 0.5 counts as -90 and adds -45; at full weight it stays 270.
    return weight < 1 ? weight * std::remainder(turn, FullTurn) : turn;
}

} // namespace

Vec3 Timeline::ValueAt(float time) const {
    if (time >= Keys.back().Time) return Keys.back().Value;
    if (time <= Keys.front().Time) return Keys.front().Value;

    // The tests above guarantee a key later than `time`, so the search ends. It passes over keys
    // that share a time, so the divisor below is above 0.
    auto next = Keys.begin() + 1;
    while (next->Time <= time) ++next;
    const TimelineKey& previous = *(next - 1);
    const float progress = (time - previous.Time) / (next->Time - previous.Time);
    return previous.Value + (next->Value - previous.Value) * Evaluate(next->Ease, progress);
}

void Timeline::Blend(float time, float weight, const Pose& base, Pose& pose) const {
    const Vec3 value = ValueAt(time);
    const auto i = static_cast<std::size_t>(Target);
    switch (Property) {
        case KeyedProperty::Position:
            pose.Bones[i].Position += weight * (Vec2(value) - base.Bones[i].Position);
            break;
        case KeyedProperty::Rotation:
            pose.Bones[i].Rotation += WeightedTurn(value.x - base.Bones[i].Rotation, weight);
            break;
        case KeyedProperty::Scale:
            pose.Bones[i].Scale += weight * (Vec2(value) - base.Bones[i].Scale);
            break;
        case KeyedProperty::Color:
            pose.Slots[i].Tint += weight * (value - base.Slots[i].Tint);
            break;
        case KeyedProperty::Alpha:
            pose.Slots[i].Alpha += weight * (value.x - base.Slots[i].Alpha);
            break;
        case KeyedProperty::Picture:
            // Before its first key a picture timeline leaves the slot alone, whereas the other
            // properties already take their first value.
            if (time >= Keys.front().Time) {
                BlendPicture(static_cast<int>(value.x), weight, base.Slots[i], pose.Slots[i]);
            }
            break;
    }
}

} // namespace ovelin::engine
