#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/ogg_decoder.h"
#include "engine/scene/system.h"

namespace ovelin::engine {

class AudioOutput;
class AudioSource;

/// Moves a world's sounds on with its clock, and lets them be heard. Sounds take the same game time
/// whether or not anybody hears them. A world without one gets a loopback device on first use.
class AudioDevice final : public ISystem {
public:
    enum class Output {
        /// Plays into memory, and costs next to nothing until `StartRecording`.
        Loopback,
        /// On a machine without a sound device, this warns once and stays silent.
        Speakers,
    };

    static constexpr int RecordingSampleRate = 44100;

    explicit AudioDevice(Output output = Output::Loopback);
    ~AudioDevice() override;

    /// Keeps what a loopback device plays from now on, frame by frame.
    void StartRecording();
    /// What was played since the last call.
    std::vector<StereoSample> TakeRecording();

    /// The sources that exist, playing or not.
    std::size_t LiveSourceCount() const { return _sources.size(); }
    std::vector<const AudioSource*> PlayingSources() const;

    void OnPhase(FramePhase phase) override;

private:
    friend class AudioSource;

    void Record(float seconds);

    Output _kind;
    /// Null while nobody hears.
    std::unique_ptr<AudioOutput> _output;
    std::vector<AudioSource*> _sources;
    std::vector<StereoSample> _recording;
    /// The part of a sample by which the recording lags behind the clock.
    double _samplesOwed = 0;
};

} // namespace ovelin::engine
