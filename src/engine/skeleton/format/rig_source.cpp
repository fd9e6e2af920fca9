/*
 * Loads a rig file with the files it extends and lays them over one another, section by section.
 * `Read` follows the chain from the named file to its base, then turns it round, so that later
 * files add to or replace what earlier ones say. An entry keeps the JSON of each file that
 * mentions it, and its position in the section serves as its index elsewhere.
 */
#include "engine/skeleton/format/rig_source.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/assets.h"

namespace ovelin::engine {
namespace {

constexpr std::string_view Extension = ".rig";

/// The file of that name, then the one that it extends, and so on.
std::vector<JsonView> ReadLineage(const Assets& assets, const std::string& name) {
    std::vector<std::string> names{name};
    std::vector<JsonView> files{assets.ReadJson(name, Extension)};
    while (const auto extends = files.back().Find("extends")) {
        const std::string& base = extends->AsString();
        // Without this, a chain such as A, B, A would never end. The whole list is searched, since
        // the loop may close on any earlier file.
        if (std::ranges::count(names, base) > 0) extends->Fail("the rig extends itself");
        // Tested before reading, so that the error points at the `extends` value.
        if (!assets.FindFile(base, Extension)) {
            extends->Fail(fmt::format(R"(there is no rig "{}")", base));
        }
        names.push_back(base);
        files.push_back(assets.ReadJson(base, Extension));
    }
    return files;
}

} // namespace

// A new name goes to the end, and a known one keeps its place. Entries a, b extended by b, c
// become a, b, c, with two versions of b. For slots, this settles the draw order.
void RigSection::Extend(const std::optional<JsonView>& object) {
    if (!object) return;
    for (const auto& [name, json] : object->Members()) {
        const auto known = std::ranges::find(_entries, name, &Entry::Name);
        if (known == _entries.end()) _entries.push_back({std::string(name), {json}});
        else known->Versions.push_back(json);
    }
}

// Adds versions but no entries, so indices taken before the call still hold after it.
void RigSection::Override(const std::optional<JsonView>& object) {
    if (!object) return;
    for (const auto& [name, json] : object->Members()) {
        _entries[IndexOf(name, json)].Versions.push_back(json);
    }
}

std::size_t RigSection::IndexOf(std::string_view name, const JsonView& place) const {
    const auto found = std::ranges::find(_entries, name, &Entry::Name);
    if (found == _entries.end()) place.Fail(fmt::format(R"(there is no {} "{}")", _kind, name));
    return static_cast<std::size_t>(found - _entries.begin());
}

RigSource RigSource::Read(const Assets& assets, const std::string& name) {
    std::vector<JsonView> files = ReadLineage(assets, name);
    std::reverse(files.begin(), files.end());

    RigSource source;
    for (const JsonView& file : files) {
        RequireKnownKeys(file, {"extends", "mix", "skin", "colors", "bones", "pictures", "slots",
                                "skins", "gestures", "animations"});
        // The base comes first, so the file nearest to the named rig has the last word.
        if (const auto mix = file.Find("mix")) source.Mix = mix;
        if (const auto skin = file.Find("skin")) source.DefaultSkin = skin;
        source.Colors.Extend(file.Find("colors"));
        source.Bones.Extend(file.Find("bones"));
        source.Pictures.Extend(file.Find("pictures"));
        source.Slots.Extend(file.Find("slots"));
        source.Skins.Extend(file.Find("skins"));
        source.Gestures.Extend(file.Find("gestures"));
        source.Animations.Extend(file.Find("animations"));
    }
    return source;
}

void RequireKnownKeys(const JsonView& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.Members()) {
        if (std::ranges::count(keys, key) == 0) value.Fail("unknown key");
    }
}

float ReadSeconds(const JsonView& json) {
    const float seconds = json.AsFloat();
    if (seconds < 0) json.Fail("a time cannot be negative");
    return seconds;
}

} // namespace ovelin::engine
