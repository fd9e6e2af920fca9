#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/animation/timeline.h"

namespace ovelin::engine {

/// A named set of timelines. A plain value: copy one to make a variant of it at run time.
struct RigAnimation {
    std::string Name;
    /// Above 0.
    float Duration = 1;
    /// The time in which it takes a track over, when that is not the player's default.
    std::optional<float> Mix;
    std::vector<Timeline> Timelines;

    /// `Timeline::Blend` of every timeline.
    void Blend(float time, float weight, const Pose& base, Pose& pose) const {
        for (const Timeline& timeline : Timelines) timeline.Blend(time, weight, base, pose);
    }
};

using RigAnimationPtr = std::shared_ptr<const RigAnimation>;

} // namespace ovelin::engine
