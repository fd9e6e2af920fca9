/*
 * Owns an OpenAL device, its context and the voices that play in it. Both ways of opening go
 * through Open, which gives null if either the device or the context cannot be made. Start adds a
 * voice and hands back a weak pointer; Feed drops voices that have ended or failed, after which
 * that pointer is empty. The context is made current for the calling thread before voices are
 * made, fed or destroyed.
 */
#include "engine/audio/audio_output.h"

#include <exception>
#include <utility>

#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace ovelin::engine {
namespace {

/// Discards what is written to standard error while it lives.
class StandardErrorMute {
public:
    StandardErrorMute() {
        // `_original` is initialised before this body runs, so it still refers to the real
        // standard error. If it could not be duplicated, nothing is redirected, as there would be
        // no way back.
        const int sink = _original < 0 ? -1 : open("/dev/null", O_WRONLY);
        if (sink < 0) return;
        dup2(sink, STDERR_FILENO);
        // Descriptor 2 now refers to the sink by itself, so this extra one can go.
        close(sink);
    }
    StandardErrorMute(const StandardErrorMute&) = delete;
    StandardErrorMute& operator=(const StandardErrorMute&) = delete;
    ~StandardErrorMute() {
        if (_original < 0) return;
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = dup(STDERR_FILENO);
};

// Turns an exception into "has ended", so a sound that breaks off is removed alone and the others
// go on.
bool KeepsSounding(const std::shared_ptr<Voice>& voice) {
    try {
        return voice->Feed();
    } catch (const std::exception& error) {
        LogError("A sound broke off: {}", error.what());
        return false;
    }
}

} // namespace

struct AudioOutput::Device {
    explicit Device(ALCdevice* opened) : Handle(opened) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // The order matters: the context is released from this thread before it is destroyed, and
        // destroyed before its device is closed. Either pointer may be null after a failed
        // opening.
        alcSetThreadContext(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Handle) alcCloseDevice(Handle);
    }

    ALCdevice* Handle;
    ALCcontext* Context = nullptr;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    // Each sound system that is tried in vain prints lines that tell a player nothing.
    const StandardErrorMute mute;
    return Open(std::make_unique<Device>(alcOpenDevice(nullptr)), nullptr);
}

// Stereo floats match the layout of StereoSample, so Render can write straight into its samples.
std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int sampleRate) {
    // clang-format off
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,            sampleRate,
                             0};
    // clang-format on
    return Open(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr)), format);
}

std::unique_ptr<AudioOutput> AudioOutput::Open(std::unique_ptr<Device> device,
                                               const int* attributes) {
    if (device->Handle) device->Context = alcCreateContext(device->Handle, attributes);
    if (!device->Context) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

AudioOutput::~AudioOutput() {
    // Voices are dropped while their context is current and before `_device` closes it.
    MakeCurrent();
    _voices.clear();
}

std::weak_ptr<Voice> AudioOutput::Start(const AudioClip& clip, double startTime, bool isLooping) {
    MakeCurrent();
    try {
        // The voice is built before the list grows, so one that throws leaves no entry behind. The
        // list holds the owning pointer.
        return _voices.emplace_back(std::make_shared<Voice>(clip, startTime, isLooping));
    } catch (const std::exception& error) {
        LogError("Cannot play \"{}\": {}", clip.Name(), error.what());
        return {};
    }
}

bool AudioOutput::IsConnected() const {
    // Starts as true, so a query that writes nothing counts as connected.
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(_device->Handle, ALC_CONNECTED, 1, &isConnected);
    return isConnected == ALC_TRUE;
}

void AudioOutput::Feed() {
    MakeCurrent();
    std::erase_if(_voices, [](const auto& voice) { return !KeepsSounding(voice); });
}

void AudioOutput::Render(std::span<StereoSample> samples) {
    alcRenderSamplesSOFT(_device->Handle, samples.data(), static_cast<ALCsizei>(samples.size()));
}

void AudioOutput::MakeCurrent() const {
    alcSetThreadContext(_device->Context);
}

} // namespace ovelin::engine
