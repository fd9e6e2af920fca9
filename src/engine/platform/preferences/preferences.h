#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/preferences/preference_value.h"
#include "engine/scene/system.h"

namespace ovelin::engine {

class PreferenceFile;

/// The key-value store of everything that the player changes. Values are read once, at the start,
/// and a change is seen at once; it reaches the disk at the next `Flush`, or when the store ends.
///
/// Trouble with the disk never stops the game. A damaged file is set aside under another name and a
/// new one begun. A failed write is logged as an error and tried again at the next flush.
class Preferences final : public ISystem {
public:
    static constexpr std::string_view FileName = "preferences.db";

    /// A store that lives in memory only.
    Preferences();
    /// The store in `folder`, which is made if need be.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences() override;

    bool HasKey(std::string_view key) const { return _values.contains(key); }

    // A key that is missing, or holds another type, reads as `fallback`.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void DeleteKey(std::string_view key);

    /// Writes every change since the last flush, all or none. False when that failed.
    bool Flush();
    /// Takes over what another running copy has saved under `key`, unless this one has a change of
    /// its own to flush. True when that changed the value.
    bool Refresh(std::string_view key);
    /// Has every write of `key` take in what another running copy has saved there meanwhile, as
    /// `merge` makes one value of the two. Without one, the last copy to write a key wins. The last
    /// flush, when the store ends, merges nothing.
    void SetMerge(std::string key, PreferenceMerge merge) {
        _merges[std::move(key)] = std::move(merge);
    }

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PreferenceValue value);

    std::unique_ptr<PreferenceFile> _file;
    PreferenceValues _values;
    PreferenceChanges _changes;
    PreferenceMerges _merges;
    bool _isFailureReported = false;
};

} // namespace ovelin::engine
