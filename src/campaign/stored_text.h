#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json_codecs.h"

namespace ovelin::engine {
class Preferences;
}

namespace ovelin::campaign {

/// The current world's preference store.
Preferences& Store();

/// Hands the text under `key`, if there is one, to `read`. When that finds it damaged, by throwing
/// `DataError` or `InvalidCastError`, the reason is logged and the text moves to `key` +
/// ".damaged", so that the game can go on with a new record and nothing is lost. True when it was
/// read.
bool ReadStoredText(const std::string& key, const std::function<void(const std::string&)>& read);

/// For a text under `key` that could be used but in part: logs each of `problems`, which say what
/// was left out, and keeps the whole text also as `key` + ".damaged", since a save will replace it.
void KeepDamagedText(const std::string& key, const std::vector<std::string>& problems);

/// Plain JSON as it is stored: enumerations are numbers, and unknown keys are passed over.
template <class T>
T FromStoredJson(std::string_view text, std::string source) {
    return FromJson<T>(JsonView::Parse(text, std::move(source)), {.IsStoredData = true});
}

template <class T>
std::string ToStoredJson(const T& record) {
    return ToJson(record, {.IsStoredData = true});
}

} // namespace ovelin::campaign
