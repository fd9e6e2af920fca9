#pragma once

#include <vector>

#include "engine/core/math.h"

namespace ovelin::engine {

/// The picture index of a slot that shows nothing.
constexpr int NoPicture = -1;

/// A bone's placement: in its parent in a skin, away from that placement in a pose.
struct BonePose {
    Vec2 Position{0};
    float Rotation = 0; ///< Degrees, anticlockwise.
    Vec2 Scale{1};
};

/// What a slot shows.
struct SlotPose {
    Vec3 Tint{1};
    float Alpha = 1;
    int Picture = NoPicture;
    /// 1 with a picture and 0 without. A mix passes between them, so that props fade in and out.
    float Presence = 0;
};

/// Everything that animations change, by bone index and by slot index.
struct Pose {
    std::vector<BonePose> Bones;
    std::vector<SlotPose> Slots;
};

} // namespace ovelin::engine
