#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace ovelin::engine {

/// An `.ogg` file. Loading reads no more than its length: the sound is streamed when it is played.
class AudioClip final : public Asset {
public:
    static std::shared_ptr<AudioClip> Load(Assets& assets, const std::string& name);

    explicit AudioClip(std::filesystem::path file);

    /// In seconds, at pitch 1.
    float Length() const { return _length; }
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    float _length;
};

} // namespace ovelin::engine
