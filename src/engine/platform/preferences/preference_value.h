#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/namespace.h"

namespace ovelin::engine {

using PreferenceValue = std::variant<std::string, float, int>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// New values by key; none where the key was deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;
/// One value made of what another running copy has saved under a key and what this one writes.
using PreferenceMerge =
    std::function<PreferenceValue(const PreferenceValue& saved, const PreferenceValue& own)>;
using PreferenceMerges = std::map<std::string, PreferenceMerge, std::less<>>;

} // namespace ovelin::engine
