/*
 * Finds the parts of a loaded rig by name, scanning the list from the front. The strict lookups
 * hand a miss to `FailMissing`, which never returns, so they can use the result without a further
 * check.
 */
#include "engine/skeleton/rig_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/skeleton/format/rig_reader.h"

namespace ovelin::engine {
namespace {

[[noreturn]] void FailMissing(const RigData& rig, std::string_view kind, std::string_view name) {
    throw DataError(fmt::format(R"(The rig "{}" has no {} "{}")", rig.Name(), kind, name));
}

} // namespace

std::shared_ptr<RigData> RigData::Load(Assets& assets, const std::string& name) {
    return ReadRig(assets, name);
}

RigAnimationPtr RigData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(Animations, name, &RigAnimation::Name);
    return found == Animations.end() ? nullptr : *found;
}

RigAnimationPtr RigData::Animation(std::string_view name) const {
    RigAnimationPtr animation = FindAnimation(name);
    if (!animation) FailMissing(*this, "animation", name);
    return animation;
}

// The reference points into `Skins`, and `Rig` keeps its address, so that list must not change
// while rigs use it.
const RigSkin& RigData::Skin(std::string_view name) const {
    const auto found = std::ranges::find(Skins, name, &RigSkin::Name);
    if (found == Skins.end()) FailMissing(*this, "skin", name);
    return *found;
}

// The index also fits `Rig::Bones` and `Rig::PinBone`.
std::size_t RigData::BoneIndex(std::string_view name) const {
    const auto found = std::ranges::find(Bones, name, &BoneData::Name);
    if (found == Bones.end()) FailMissing(*this, "bone", name);
    return static_cast<std::size_t>(found - Bones.begin());
}

} // namespace ovelin::engine
