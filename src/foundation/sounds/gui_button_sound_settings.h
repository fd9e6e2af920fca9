#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace ovelin::foundation {

/// How a button sounds; a `.buttonsounds` file when several buttons share it.
class GuiButtonSoundSettings final : public Asset {
public:
    static std::shared_ptr<GuiButtonSoundSettings> Load(Assets& assets, const std::string& name);

    /// Either may be null.
    std::shared_ptr<AudioClip> DownClip;
    std::shared_ptr<AudioClip> UpClip;
    /// Seconds into each clip at which it begins.
    float DownSkipTime = 0;
    float UpSkipTime = 0;
    float Volume = 1;
    float Pitch = 1;
    /// Whether `UpClip` answers a click instead of a release.
    bool ClickInsteadOfUp = true;

    void Fields(FieldList& fields);
};

} // namespace ovelin::foundation
