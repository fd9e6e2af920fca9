#pragma once

#include <array>
#include <cstddef>

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_decoder.h"

namespace ovelin::engine {

/// One sound on its way from a file to an `AudioOutput`, which alone makes, feeds and frees it.
class Voice {
public:
    /// Throws when the file is damaged or the output has no voice left.
    Voice(const AudioClip& clip, double startTime, bool isLooping);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // These three take effect at the next `Feed`.
    float Gain = 1;
    float Pitch = 1;
    bool IsStopped = false;

    /// Keeps the sound flowing. False once it has ended or been stopped.
    bool Feed();

private:
    // Together about a second and a half, which outlasts the loading of a scene.
    static constexpr std::size_t BufferCount = 16;
    static constexpr std::size_t BufferLength = 4096;

    bool QueueNext();

    OggDecoder _decoder;
    bool _isLooping;
    unsigned _source = 0;
    /// A ring, of which the `_queued` before `_next` are waiting to be played.
    std::array<unsigned, BufferCount> _buffers{};
    std::size_t _next = 0;
    std::size_t _queued = 0;
};

} // namespace ovelin::engine
