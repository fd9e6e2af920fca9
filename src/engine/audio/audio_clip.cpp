/*
 * Opens the file just long enough to work out its length, so a file the decoder refuses already
 * throws here.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/audio/ogg_decoder.h"

namespace ovelin::engine {

std::shared_ptr<AudioClip> AudioClip::Load(Assets& assets, const std::string& name) {
    return std::make_shared<AudioClip>(assets.File(name, ".ogg"));
}

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    const OggDecoder decoder(_file);
    // Divides as doubles to keep fractions: 66150 samples at 44100 give 1.5 seconds, not 1.
    _length = static_cast<float>(static_cast<double>(decoder.SampleCount()) / decoder.SampleRate());
}

} // namespace ovelin::engine
