#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/ui/events/pointer_listener.h"
#include "foundation/sounds/gui_button_sound_settings.h"

namespace ovelin::foundation {

/// Gives the button on its object a sound for going down and one for coming up, also when the
/// pointer is dragged off it and back. A button that is not interactable is silent.
class GuiButtonSoundsBase : public Component, public IPointerListener {
public:
    void CheckParts() const override;
    void OnPointerDown(Vec2 position) override;
    void OnPointerExit() override;
    void OnPointerEnter() override;
    void OnPointerUp() override;
    void OnPointerClick() override;

protected:
    virtual const GuiButtonSoundSettings& GetSettings() const = 0;

    void OnCreate() override;
    void OnDisable() override { Forget(); }

private:
    bool PlayDown() { return TryPlay(GetSettings().DownClip, GetSettings().DownSkipTime); }
    bool PlayUp() { return TryPlay(GetSettings().UpClip, GetSettings().UpSkipTime); }
    bool TryPlay(const std::shared_ptr<AudioClip>& clip, float skipTime);
    void Forget() { _wasDown = _wasExit = false; }

    Handle<AudioSource> _audioSource;
    bool _wasDown = false;
    bool _wasExit = false;
};

/// Has the settings as its own fields.
class GuiButtonSounds final : public GuiButtonSoundsBase {
public:
    void Fields(FieldList& fields) override { _settings.Fields(fields); }

private:
    const GuiButtonSoundSettings& GetSettings() const override { return _settings; }

    GuiButtonSoundSettings _settings;
};

/// Shares its settings with other buttons.
class StyledGuiButtonSounds final : public GuiButtonSoundsBase {
public:
    std::shared_ptr<GuiButtonSoundSettings> Settings;

    void Fields(FieldList& fields) override { fields.Add("Settings", Settings); }
    void Validate() const override { GetSettings(); }

private:
    const GuiButtonSoundSettings& GetSettings() const override;
};

} // namespace ovelin::foundation
