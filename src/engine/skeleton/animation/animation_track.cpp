/*
 * Mixes the animations of one track as a stack of layers. `Play` puts a layer on top, `Advance`
 * ages the layers and drops those that are fully covered, and `Apply` shares out the pose from the
 * newest down. Events are raised last, because a handler may change the stack.
 */
#include "engine/skeleton/animation/animation_track.h"

namespace ovelin::engine {

float AnimationTrack::Layer::Share() const {
    // A mix duration of 0 takes the first branch, so it is never divided by.
    return Age >= MixDuration ? 1 : Evaluate(KeyEase::Smooth, Age / MixDuration);
}

void AnimationTrack::Play(PlaybackPtr playback, float mixDuration) {
    const PlaybackPtr replaced = Current();
    if (mixDuration <= 0) _layers.clear();
    _layers.push_back({std::move(playback), _layers.empty() ? 0 : mixDuration});
    if (replaced) replaced->End();
}

void AnimationTrack::Clear() {
    const PlaybackPtr cleared = Current();
    _layers.clear();
    if (cleared) cleared->End();
}

void AnimationTrack::Advance(float seconds) {
    if (_layers.empty()) return;

    bool hasCompleted = false;
    auto oldestSeen = _layers.begin();
    for (auto layer = _layers.begin(); layer != _layers.end(); ++layer) {
        layer->Age += seconds;
        // Overwritten by each layer, so only the newest one's completion is reported.
        hasCompleted = layer->Run->Advance(seconds);
        if (layer->Age >= layer->MixDuration) oldestSeen = layer;
    }
    // Keeps the newest layer whose mix is over, and all above it.
    _layers.erase(_layers.begin(), oldestSeen);

    // Held here, since a handler may replace it.
    if (const PlaybackPtr completed = hasCompleted ? Current() : nullptr) {
        completed->Completed.Raise();
    }
}

void AnimationTrack::Apply(Pose& pose, Pose& scratch) const {
    // Every layer of a mix is measured from the pose that the lower tracks left.
    const Pose& base = _layers.size() > 1 ? (scratch = pose) : pose;
    // A newest layer with share 0.25 takes 0.25 and leaves 0.75 to a full layer below.
    float unclaimed = 1;
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        const float weight = unclaimed * layer->Share();
        unclaimed -= weight;
        if (weight > 0)
            layer->Run->Animation().Blend(layer->Run->AnimationTime(), weight, base, pose);
    }
}

} // namespace ovelin::engine
