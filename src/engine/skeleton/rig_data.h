#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/skeleton/animation/rig_animation.h"

namespace ovelin::engine {

class Sprite;

struct BoneData {
    std::string Name;
    /// Always a lower index than the bone's own.
    std::optional<std::size_t> Parent;
};

/// Hides what lies below the line at `Offset` along a bone's y axis.
struct SlotCut {
    std::size_t Bone = 0;
    float Offset = 0;
};

/// A place on a bone, and in the draw order, that shows one picture at a time.
struct SlotData {
    std::size_t Bone = 0;
    std::optional<SlotCut> Cut;
};

/// A sprite as a slot shows it.
struct RigPicture {
    /// Null shows nothing.
    std::shared_ptr<Sprite> Image;
    Vec2 Position{0};
    Vec2 Scale{1};
    Color Tint;
};

/// One look of a rig: where its bones rest, and what each of its pictures is.
struct RigSkin {
    std::string Name;
    std::vector<BonePose> Bones;
    std::vector<RigPicture> Pictures;
};

/// A `.rig` file (see docs/rigs.md): what all the rigs made from it share.
class RigData final : public Asset {
public:
    static std::shared_ptr<RigData> Load(Assets& assets, const std::string& name);

    std::vector<BoneData> Bones;
    /// In draw order.
    std::vector<SlotData> Slots;
    Pose SetupPose;
    /// At least one. A file without skins has one with no name.
    std::vector<RigSkin> Skins;
    std::size_t DefaultSkin = 0;
    std::vector<RigAnimationPtr> Animations;
    float DefaultMix = 0;

    /// Null when there is none.
    RigAnimationPtr FindAnimation(std::string_view name) const;

    /// These throw a `DataError` that names the rig and what it lacks.
    RigAnimationPtr Animation(std::string_view name) const;
    const RigSkin& Skin(std::string_view name) const;
    std::size_t BoneIndex(std::string_view name) const;
};

} // namespace ovelin::engine
