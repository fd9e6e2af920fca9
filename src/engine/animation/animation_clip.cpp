/*
 * Holds the curves of a clip by track, one track for each property of an object on a path. Tracks
 * come from a file through `Load` or from code through `SetCurve`, and `Evaluate` blends their
 * curves with the property's present value.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/error.h"

namespace ovelin::engine {
namespace {

constexpr std::array<std::string_view, 4> ChannelNames{"x", "y", "z", "w"};

} // namespace

Vec4 AnimationClip::Track::Evaluate(float time, Vec4 current) const {
    for (int i = 0; i < Vec4::length(); ++i) {
        // A channel's own curve goes before `Keys`. A "position" track with just an x curve moves
        // x and leaves y and z as they are; with just `Keys`, all channels get the same number.
        const AnimationCurve& curve = Channels[i].IsEmpty() ? Keys : Channels[i];
        if (!curve.IsEmpty()) current[i] = curve.Evaluate(time);
    }
    return current;
}

void AnimationClip::Track::Fields(FieldList& fields) {
    fields.Add("Path", Path).Add("Property", Property).Add("Keys", Keys);
    for (std::size_t i = 0; i < Channels.size(); ++i) fields.Add(ChannelNames[i], Channels[i]);
}

std::shared_ptr<AnimationClip> AnimationClip::Load(Assets& assets, const std::string& name) {
    auto clip = std::make_shared<AnimationClip>();
    JsonCodec<AnimationClip>::Read(assets.ReadJson(name, ".clip"), *clip, {});
    return clip;
}

void AnimationClip::SetCurve(std::string_view channel, AnimationCurve curve) {
    const std::size_t dot = channel.find('.');
    const std::string_view property = channel.substr(0, dot);
    // "scale.x" splits into "scale" and "x". Without a dot, `dot + 1` wraps to 0 and the whole
    // text is looked up, so "scale" throws, before any track is touched.
    const auto* name = std::ranges::find(ChannelNames, channel.substr(dot + 1));
    if (name == ChannelNames.end()) throw ArgumentOutOfRangeError("channel");

    auto track = std::ranges::find_if(Tracks, [property](const Track& candidate) {
        // Only tracks of the animated object itself match; one for a child with the same property
        // is left alone.
        return candidate.Path.empty() && candidate.Property == property;
    });
    // Inserting may move the tracks, so the iterator is taken anew from `insert`.
    if (track == Tracks.end()) track = Tracks.insert(track, {.Property = std::string(property)});
    track->Channels[name - ChannelNames.begin()] = std::move(curve);
}

float AnimationClip::Length() const {
    // A clip without tracks has length 0.
    float length = 0;
    for (const Track& track : Tracks) {
        length = std::max(length, track.Keys.EndTime());
        for (const AnimationCurve& curve : track.Channels) {
            length = std::max(length, curve.EndTime());
        }
    }
    return length;
}

} // namespace ovelin::engine
