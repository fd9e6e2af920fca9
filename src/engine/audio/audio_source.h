#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace ovelin::engine {

class AudioDevice;
class Voice;

/// Plays one clip at a time. What a frame asks of it is heard from the end of that frame.
///
/// When it stops running, a loop stops and any other sound rings out by itself, so that a button
/// is heard even as it closes its own screen.
class AudioSource final : public Component {
public:
    /// These may change while it plays. The pitch multiplies the speed too.
    float Volume = 1;
    float Pitch = 1;
    AudioMixerGroup Group;

    /// Plays a clip from its beginning, in place of the one that plays.
    void Play(std::shared_ptr<AudioClip> clip) { Start(std::move(clip), false); }
    /// The same, over and over without a gap.
    void PlayLooping(std::shared_ptr<AudioClip> clip) { Start(std::move(clip), true); }
    void Stop();

    bool IsPlaying() const { return _clip != nullptr; }
    /// Null while it does not play.
    const AudioClip* PlayingClip() const { return _clip.get(); }

    /// Seconds into the clip.
    float Time() const { return static_cast<float>(_time); }
    void Seek(float time);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class AudioDevice;

    void Start(std::shared_ptr<AudioClip> clip, bool isLooping);
    void Advance(float seconds);
    void UpdateVoice();
    void SilenceVoice();
    void LetGo();

    AudioDevice* _device = nullptr;
    std::shared_ptr<AudioClip> _clip;
    bool _isLooping = false;
    double _time = 0;
    std::weak_ptr<Voice> _voice;
    bool _needsVoice = false;
};

} // namespace ovelin::engine
