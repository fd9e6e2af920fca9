#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/clip_playback.h"

namespace ovelin::engine {

/// Plays one clip at a time on its object. It stops when it is disabled or its object deactivated.
class ClipPlayer final : public Component {
public:
    /// With `PlayOnStart`, this plays in its own wrap mode whenever the player begins to run.
    std::shared_ptr<AnimationClip> DefaultClip;
    bool PlayOnStart = true;

    /// Takes the place of an earlier clip of that name.
    void AddClip(const std::string& name, std::shared_ptr<AnimationClip> clip);

    /// Plays an added clip from its beginning, in place of the one that plays. A player that is not
    /// running plays nothing. Throws `InvalidOperationError` for an unknown name.
    void Play(const std::string& name, WrapMode wrap);

    bool IsPlaying(std::string_view name) const {
        return _playback && !_playback->IsOver() && _playingName == name;
    }

    void Fields(FieldList& fields) override {
        fields.Add("DefaultClip", DefaultClip).Add("PlayOnStart", PlayOnStart);
    }

protected:
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override { _playback.reset(); }

private:
    std::map<std::string, std::shared_ptr<AnimationClip>> _clips;
    std::shared_ptr<ClipPlayback> _playback;
    std::string _playingName;
};

} // namespace ovelin::engine
