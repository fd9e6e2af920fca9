/*
 * Loads button sounds from a shared file through the same field list that names its keys.
 */
#include "foundation/sounds/gui_button_sound_settings.h"

#include "engine/assets/assets.h"
#include "engine/assets/json_codecs.h"

namespace ovelin::foundation {

std::shared_ptr<GuiButtonSoundSettings> GuiButtonSoundSettings::Load(Assets& assets,
                                                                     const std::string& name) {
    const JsonView json = assets.ReadJson(name, ".buttonsounds");
    // The library is passed along because the clips are assets themselves, while the other fields
    // are plain values.
    return std::make_shared<GuiButtonSoundSettings>(
        FromJson<GuiButtonSoundSettings>(json, {.Library = &assets}));
}

// The quoted names are the keys in `.buttonsounds` files, so changing one cuts off the files that
// use it.
void GuiButtonSoundSettings::Fields(FieldList& fields) {
    fields.Add("DownClip", DownClip).Add("UpClip", UpClip);
    fields.Add("DownSkipTime", DownSkipTime).Add("UpSkipTime", UpSkipTime);
    fields.Add("Volume", Volume).Add("Pitch", Pitch).Add("ClickInsteadOfUp", ClickInsteadOfUp);
}

} // namespace ovelin::foundation
