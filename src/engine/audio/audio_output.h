#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

namespace ovelin::engine {

/// An OpenAL device with the voices that sound on it.
class AudioOutput {
public:
    /// The machine's default device; null when there is none.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    /// A device that plays only when it is asked to `Render`; null when it cannot be made.
    static std::unique_ptr<AudioOutput> OpenLoopback(int sampleRate);

    ~AudioOutput();

    /// False for good once the device has been unplugged.
    bool IsConnected() const;

    /// The voice begins at the next `Feed`, and is gone when it has ended. One that cannot begin is
    /// logged.
    std::weak_ptr<Voice> Start(const AudioClip& clip, double startTime, bool isLooping);
    void Feed();
    /// For a loopback device: plays the next samples into memory.
    void Render(std::span<StereoSample> samples);

private:
    struct Device;

    explicit AudioOutput(std::unique_ptr<Device> device);
    static std::unique_ptr<AudioOutput> Open(std::unique_ptr<Device> device, const int* attributes);
    void MakeCurrent() const;

    std::unique_ptr<Device> _device;
    std::vector<std::shared_ptr<Voice>> _voices;
};

} // namespace ovelin::engine
