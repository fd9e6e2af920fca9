/*
 * Serves preferences from memory and collects what is to be written. `_values` answers each read,
 * while `_changes` holds what `Flush` has yet to save, with an empty entry for a deleted key. A
 * setter updates both maps, and `Flush` empties `_changes` only after the save succeeds. Without a
 * file the same path runs, and the changes are simply dropped.
 */
#include "engine/platform/preferences/preferences.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/preferences/preference_file.h"

namespace ovelin::engine {

Preferences::Preferences() = default;

// `_file` is declared before `_values` and so is built first, which `Load` relies on.
Preferences::Preferences(const std::filesystem::path& folder)
    : _file(std::make_unique<PreferenceFile>(folder / FileName)), _values(_file->Load()) {}

Preferences::~Preferences() {
    // Those who merge may be gone by now, so what is left is written as it stands.
    _merges.clear();
    Flush();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    // The type must match exactly, with no conversion: an int 3 read through `GetFloat` gives the
    // fallback.
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    _changes[std::string(key)] = value;
    _values[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    // Leaves an entry without a value, which replaces any unsaved one and makes `Save` delete the
    // row.
    _changes[std::string(key)].reset();
    _values.erase(std::string(key));
}

bool Preferences::Flush() {
    try {
        if (_file && !_changes.empty()) _file->Save(_changes, _merges);
    } catch (const std::exception& error) {
        // Once for each spell of failures: the game flushes after every move.
        if (!std::exchange(_isFailureReported, true)) {
            LogError("Progress and settings cannot be saved to {}: {}", _file->Path().string(),
                     error.what());
        }
        // `_changes` is kept, so the next flush tries the same keys again along with newer ones.
        return false;
    }
    // A merge may have changed what was written.
    for (auto& [key, value] : _changes) {
        if (value) _values[key] = std::move(*value);
    }
    _changes.clear();
    _isFailureReported = false;
    return true;
}

bool Preferences::Refresh(std::string_view key) {
    const std::string name(key);
    // An unsaved change here, a deletion included, outranks what is on disk.
    if (!_file || _changes.contains(name)) return false;
    std::optional<PreferenceValue> saved = _file->Find(name);
    const auto known = _values.find(key);
    // A missing row also ends here, so a key deleted by another copy keeps its value in this one.
    if (!saved || (known != _values.end() && known->second == *saved)) return false;
    // Bypasses `Set`, since the value is on disk already and needs no flush.
    _values[name] = std::move(*saved);
    return true;
}

} // namespace ovelin::engine
