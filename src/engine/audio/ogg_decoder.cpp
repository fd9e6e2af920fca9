/*
 * Opens an Ogg Vorbis file, checks that it is one non-empty mono or stereo stream, and decodes it
 * piece by piece into stereo samples. Library failures are turned into errors through Fail.
 */
#include "engine/audio/ogg_decoder.h"

#include <utility>

#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include "engine/core/error.h"

namespace ovelin::engine {

OggDecoder::OggDecoder(std::filesystem::path file) : _file(std::move(file)) {
    auto stream = std::make_unique<OggVorbis_File>();
    if (ov_fopen(_file.c_str(), stream.get()) != 0) Fail("cannot be read as Ogg Vorbis");
    // Handed to the closing deleter only after opening succeeds, since ov_clear must not run on a
    // stream that failed to open.
    _stream.reset(stream.release());

    const vorbis_info& info = *ov_info(_stream.get(), 0);
    if (ov_streams(_stream.get()) != 1 || info.channels > 2) {
        Fail("is not a single mono or stereo stream");
    }
    _sampleRate = static_cast<int>(info.rate);
    // 0 for mono, so both sides read the same channel; 1 for stereo.
    _rightChannel = info.channels - 1;
    _sampleCount = ov_pcm_total(_stream.get(), 0);
    if (_sampleCount <= 0) Fail("holds no sound");
}

void OggDecoder::Seek(std::int64_t sample) {
    if (ov_pcm_seek(_stream.get(), sample) != 0) Fail("is damaged");
}

std::size_t OggDecoder::Read(std::span<StereoSample> samples) {
    std::size_t filled = 0;
    while (filled < samples.size()) {
        float** channels = nullptr;
        const int room = static_cast<int>(samples.size() - filled);
        // May give fewer samples than asked for, hence the loop; 0 means the end. The channel
        // buffers belong to the library, so they are copied before the next call.
        const long count = ov_read_float(_stream.get(), &channels, room, nullptr);
        if (count < 0) Fail("is damaged");
        if (count == 0) break;
        for (long i = 0; i < count; ++i) {
            samples[filled++] = {channels[0][i], channels[_rightChannel][i]};
        }
    }
    return filled;
}

void OggDecoder::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{} {}", _file.string(), problem));
}

void OggDecoder::Closer::operator()(OggVorbis_File* stream) const {
    // Closes the file and frees what the stream holds, but not the struct itself.
    ov_clear(stream);
    delete stream;
}

} // namespace ovelin::engine
