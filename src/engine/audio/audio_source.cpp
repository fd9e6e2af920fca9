/*
 * Keeps a clip's position by the game's clock and, apart from that, a voice that makes it heard.
 * Start, Seek and Stop silence the old voice and mark a new one as needed; the next Advance that
 * finds an output starts it at the current time. The device calls Advance through the list that
 * OnCreate and OnDestroy maintain.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/world.h"

namespace ovelin::engine {

void AudioSource::Stop() {
    SilenceVoice();
    _clip.reset();
}

void AudioSource::Seek(float time) {
    if (!_clip) return;
    SilenceVoice();
    _time = std::clamp(time, 0.0f, _clip->Length());
}

void AudioSource::OnCreate() {
    _device = &GetWorld().GetOrAdd<AudioDevice>();
    _device->_sources.push_back(this);
}

void AudioSource::OnDestroy() {
    LetGo();
    std::erase(_device->_sources, this);
}

void AudioSource::Start(std::shared_ptr<AudioClip> clip, bool isLooping) {
    SilenceVoice();
    _clip = std::move(clip);
    _isLooping = isLooping;
    _time = 0;
}

void AudioSource::Advance(float seconds) {
    if (!IsRunning()) LetGo();
    if (!_clip) return;
    UpdateVoice();
    // A negative pitch counts as 0 here, so time stands still rather than running backwards.
    _time += seconds * std::max(Pitch, 0.0f);
    if (_time < _clip->Length()) return;
    // Keeps the overshoot: at 2.3 seconds into a 2-second loop, the time becomes 0.3.
    if (_isLooping) _time = std::fmod(_time, _clip->Length());
    else LetGo();
}

void AudioSource::UpdateVoice() {
    // Returns before the flag is cleared, so a sound begun without an output can still join in
    // partway when one appears.
    if (!_device->_output) return;
    if (std::exchange(_needsVoice, false))
        _voice = _device->_output->Start(*_clip, _time, _isLooping);
    if (const auto voice = _voice.lock()) {
        voice->Gain = Volume * Group.Gain();
        voice->Pitch = Pitch;
    }
}

void AudioSource::SilenceVoice() {
    if (const auto voice = std::exchange(_voice, {}).lock()) voice->IsStopped = true;
    _needsVoice = true;
}

// The speakers lag a little behind the game's clock, so even a sound that has had its time is left
// to end by itself.
void AudioSource::LetGo() {
    // UpdateVoice first gives a voice to a sound played in this very frame. Forgetting the voice
    // then keeps Stop from silencing it, while a loop's voice is still held and does stop.
    if (_clip && !_isLooping) {
        UpdateVoice();
        _voice.reset();
    }
    Stop();
}

} // namespace ovelin::engine
