/*
 * Reads stored texts from the preferences and makes sure that a damaged one survives under a
 * second key before anything overwrites it. Wholly damaged texts are moved there, and partly
 * usable ones are copied.
 */
#include "campaign/stored_text.h"

#include "engine/core/error.h"
#include "engine/platform/preferences/preferences.h"
#include "engine/scene/world.h"

namespace ovelin::campaign {
namespace {

/// Where the text of `key` is kept, once it is found damaged.
std::string RefugeOf(const std::string& key) {
    return key + ".damaged";
}

void SetAside(const std::string& key, const std::exception& reason) {
    const std::string refuge = RefugeOf(key);
    LogError("The stored text {} is damaged, and is kept as {}: {}", key, refuge, reason.what());
    // Copied before the key is deleted, or there would be nothing left to keep. A text set aside
    // earlier under the same key is replaced.
    Store().SetString(refuge, Store().GetString(key));
    Store().DeleteKey(key);
    Store().Flush();
}

} // namespace

Preferences& Store() {
    return World::Current().Get<Preferences>();
}

bool ReadStoredText(const std::string& key, const std::function<void(const std::string&)>& read) {
    if (!Store().HasKey(key)) return false;
    try {
        read(Store().GetString(key));
        return true;
    } catch (const DataError& error) {
        // Only these two kinds count as damage; any other exception passes on to the caller and
        // leaves the key untouched.
        SetAside(key, error);
    } catch (const InvalidCastError& error) {
        SetAside(key, error);
    }
    return false;
}

void KeepDamagedText(const std::string& key, const std::vector<std::string>& problems) {
    const std::string refuge = RefugeOf(key);
    for (const std::string& problem : problems) {
        LogError("The stored text {} is damaged in part, and is kept whole as {}: {}", key, refuge,
                 problem);
    }
    // Unlike in SetAside, the key itself stays.
    Store().SetString(refuge, Store().GetString(key));
    Store().Flush();
}

} // namespace ovelin::campaign
