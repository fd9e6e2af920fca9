/*
 * Keeps clips by name and plays one of them through a ClipPlayback, which Play replaces, OnAnimate
 * advances and disabling drops. The default clip goes through AddClip and Play like any other, so
 * it can be played by name later.
 */
#include "engine/animation/clip_player.h"

#include <utility>

#include "engine/core/context.h"
#include "engine/core/error.h"

namespace ovelin::engine {

void ClipPlayer::AddClip(const std::string& name, std::shared_ptr<AnimationClip> clip) {
    _clips.insert_or_assign(name, std::move(clip));
}

void ClipPlayer::Play(const std::string& name, WrapMode wrap) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) {
        throw InvalidOperationError(fmt::format("{} has no clip \"{}\"", Object().Path(), name));
    }
    // Checked after the lookup, so an unknown name throws even when the player is not running.
    if (!IsRunning()) return;
    // If the object lacks a property, this throws before the assignment and the earlier clip plays
    // on.
    _playback = std::make_shared<ClipPlayback>(Object(), found->second, wrap);
    _playingName = name;
}

void ClipPlayer::OnEnable() {
    if (!PlayOnStart || !DefaultClip) return;
    AddClip(DefaultClip->Name(), DefaultClip);
    Play(DefaultClip->Name(), DefaultClip->Wrap);
}

void ClipPlayer::OnAnimate() {
    // A copy: the clip may deactivate this very object.
    if (const auto playback = _playback) playback->Advance(DeltaTime());
}

} // namespace ovelin::engine
