/*
 * Plays a button's sounds as the pointer presses, leaves, returns and releases. `_wasDown` records
 * that the press was heard, and `_wasExit` that leaving has already played the up sound, which
 * returning undoes by playing the down sound again.
 */
#include "foundation/sounds/gui_button_sounds.h"

#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/widget.h"

namespace ovelin::foundation {

void GuiButtonSoundsBase::OnPointerDown(Vec2 /*position*/) {
    if (PlayDown()) _wasDown = true;
}

void GuiButtonSoundsBase::OnPointerExit() {
    if (!_wasDown) return;
    PlayUp();
    _wasExit = true;
}

void GuiButtonSoundsBase::OnPointerEnter() {
    if (!_wasExit) return;
    PlayDown();
    _wasExit = false;
}

void GuiButtonSoundsBase::OnPointerUp() {
    // After press and exit the up sound has been heard, so a release outside adds no second one.
    if (!GetSettings().ClickInsteadOfUp && !_wasExit) PlayUp();
    Forget();
}

void GuiButtonSoundsBase::OnPointerClick() {
    if (GetSettings().ClickInsteadOfUp) PlayUp();
}

void GuiButtonSoundsBase::OnCreate() {
    _audioSource = Object().AddComponent<AudioSource>();
    _audioSource->Group = {GetWorld().GetAssets().Load<AudioMixer>("DefaultMixer"), "Effects"};
}

bool GuiButtonSoundsBase::TryPlay(const std::shared_ptr<AudioClip>& clip, float skipTime) {
    // A false result from a missing clip or a disabled widget leaves the source untouched.
    if (!clip || !Object().RequireComponent<Widget>().IsInteractable()) return false;
    _audioSource->Pitch = GetSettings().Pitch;
    _audioSource->Volume = GetSettings().Volume;
    _audioSource->Play(clip);
    _audioSource->Seek(skipTime);
    return true;
}

const GuiButtonSoundSettings& StyledGuiButtonSounds::GetSettings() const {
    if (!Settings) throw DataError("\"Settings\" is not set");
    return *Settings;
}

void GuiButtonSoundsBase::CheckParts() const {
    // `TryPlay` requires the widget for each sound that has a clip.
    NeedComponent<Widget>();
}

} // namespace ovelin::foundation
