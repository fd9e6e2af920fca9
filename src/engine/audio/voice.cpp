#include "engine/audio/voice.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <AL/al.h>
#include <AL/alext.h>

namespace ovelin::engine {
namespace {

ALint StateOf(ALuint source, ALenum parameter) {
    ALint value = 0;
    alGetSourcei(source, parameter, &value);
    return value;
}

} // namespace

Voice::Voice(const AudioClip& clip, double startTime, bool isLooping)
    : _decoder(clip.File()), _isLooping(isLooping) {
    const auto start = static_cast<std::int64_t>(startTime * _decoder.SampleRate());
    if (start > 0) _decoder.Seek(std::min(start, _decoder.SampleCount()));

    alGenSources(1, &_source);
    if (!alIsSource(_source)) throw std::runtime_error("too many sounds are playing");
    alGenBuffers(BufferCount, _buffers.data());
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The resamplers are listed from the crudest to the finest.
    alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(BufferCount, _buffers.data());
}

bool Voice::Feed() {
    if (IsStopped) return false;
    alSourcef(_source, AL_GAIN, Gain);
    alSourcef(_source, AL_PITCH, Pitch);

    // Asked first: a source that runs dry after this is restarted at the next feed, when none of
    // what it has played is left in its queue to be heard twice.
    const bool isFlowing = StateOf(_source, AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = StateOf(_source, AL_BUFFERS_PROCESSED); played > 0; --played, --_queued) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
    }
    while (_queued < BufferCount && QueueNext()) ++_queued;

    if (_queued > 0 && !isFlowing) alSourcePlay(_source);
    return _queued > 0;
}

bool Voice::QueueNext() {
    std::array<StereoSample, BufferLength> samples;
    std::size_t count = _decoder.Read(samples);
    if (count < samples.size() && _isLooping) {
        _decoder.Seek(0);
        count += _decoder.Read(std::span(samples).subspan(count));
    }
    if (count == 0) return false;

    alBufferData(_buffers[_next], AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(count * sizeof(StereoSample)), _decoder.SampleRate());
    alSourceQueueBuffers(_source, 1, &_buffers[_next]);
    _next = (_next + 1) % BufferCount;
    return true;
}

} // namespace ovelin::engine
