#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/json_codecs.h"
#include "engine/audio/audio_clip.h"

namespace ovelin::foundation {

struct SoundLibraryItem {
    std::shared_ptr<AudioClip> Clip;
    std::string Name;
    /// Whether `Volume` and `Pitch` apply.
    bool UseEffects = false;
    float Volume = 1;
    float Pitch = 1;

    void Fields(FieldList& fields);
};

/// A `.sounds` file: clips under the names by which the game plays them. It is never empty.
class SoundLibrary final : public Asset {
public:
    static std::shared_ptr<SoundLibrary> Load(Assets& assets, const std::string& name);

    std::vector<SoundLibraryItem> Items;
};

} // namespace ovelin::foundation
