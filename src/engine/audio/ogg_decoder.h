#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/namespace.h"

struct OggVorbis_File;

namespace ovelin::engine {

/// One moment of sound, each side from -1 to 1.
struct StereoSample {
    float Left = 0;
    float Right = 0;
};

/// Reads a mono or stereo Ogg Vorbis file bit by bit. Damage is a `DataError` that names the file.
class OggDecoder {
public:
    explicit OggDecoder(std::filesystem::path file);

    int SampleRate() const { return _sampleRate; }
    std::int64_t SampleCount() const { return _sampleCount; }

    void Seek(std::int64_t sample);
    /// Fills `samples` as far as the file goes, and gives the number filled.
    std::size_t Read(std::span<StereoSample> samples);

private:
    struct Closer {
        void operator()(OggVorbis_File* stream) const;
    };

    [[noreturn]] void Fail(std::string_view problem) const;

    std::filesystem::path _file;
    std::unique_ptr<OggVorbis_File, Closer> _stream;
    int _sampleRate = 0;
    int _rightChannel = 0;
    std::int64_t _sampleCount = 0;
};

} // namespace ovelin::engine
