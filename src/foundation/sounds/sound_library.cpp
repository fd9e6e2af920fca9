/*
 * Reads a sound library from JSON through the field list of its items, and refuses one that has no
 * items or has an item without a clip.
 */
#include "foundation/sounds/sound_library.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"

namespace ovelin::foundation {

void SoundLibraryItem::Fields(FieldList& fields) {
    fields.Add("Clip", Clip).Add("Name", Name).Add("UseEffects", UseEffects);
    fields.Add("Volume", Volume).Add("Pitch", Pitch);
}

std::shared_ptr<SoundLibrary> SoundLibrary::Load(Assets& assets, const std::string& name) {
    const JsonView json = assets.ReadJson(name, ".sounds");
    auto library = std::make_shared<SoundLibrary>();
    FieldList().Add("Items", library->Items).Read(json, {.Library = &assets});

    // Checked at loading, so that picking a random item and playing its clip need no checks of
    // their own.
    if (library->Items.empty()) json.Fail("a sound library needs an item");
    for (const SoundLibraryItem& item : library->Items) {
        if (!item.Clip) json.Fail(fmt::format("\"{}\" has no clip", item.Name));
    }
    return library;
}

} // namespace ovelin::foundation
