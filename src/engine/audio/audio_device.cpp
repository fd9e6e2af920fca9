/*
 * Drives the registered sources once a frame, in the End phase, and passes their sound to an
 * output if there is one. Sources advance by the frame's time even without an output, so what is
 * playing does not depend on being heard. A loopback device gets its output from StartRecording,
 * and from then on the samples of each frame pile up until TakeRecording empties them.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/context.h"
#include "engine/core/error.h"

namespace ovelin::engine {

AudioDevice::AudioDevice(Output output) : _kind(output) {
    if (output != Output::Speakers) return;
    _output = AudioOutput::OpenSpeakers();
    if (!_output) LogWarning("No sound device was found, so the game will be silent");
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::StartRecording() {
    if (_kind != Output::Loopback) throw InvalidOperationError("Only a loopback device records");
    if (!_output) _output = AudioOutput::OpenLoopback(RecordingSampleRate);
    if (!_output) throw std::runtime_error("OpenAL has no loopback device");
}

std::vector<StereoSample> AudioDevice::TakeRecording() {
    return std::exchange(_recording, {});
}

std::vector<const AudioSource*> AudioDevice::PlayingSources() const {
    std::vector<const AudioSource*> playing;
    std::ranges::copy_if(_sources, std::back_inserter(playing), &AudioSource::IsPlaying);
    return playing;
}

void AudioDevice::OnPhase(FramePhase phase) {
    if (phase != FramePhase::End) return;
    if (_output && !_output->IsConnected()) {
        LogWarning("The sound device is gone, so the game will be silent");
        _output.reset();
    }

    const float seconds = DeltaTime();
    // Advance comes before Feed, so that voices started or stopped in this frame are dealt with in
    // the same frame.
    for (AudioSource* source : _sources) source->Advance(seconds);
    if (!_output) return;
    _output->Feed();
    if (_kind == Output::Loopback) Record(seconds);
}

void AudioDevice::Record(float seconds) {
    _samplesOwed += static_cast<double>(seconds) * RecordingSampleRate;
    const auto count = static_cast<std::size_t>(_samplesOwed);
    // Carries the fraction over, or the recording would drift behind the clock: a frame worth
    // 736.4 samples renders 736 and leaves 0.4 for the next.
    _samplesOwed -= static_cast<double>(count);
    _recording.resize(_recording.size() + count);
    _output->Render(std::span(_recording).last(count));
}

} // namespace ovelin::engine
