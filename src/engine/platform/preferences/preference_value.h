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

} // namespace ovelin::engine
