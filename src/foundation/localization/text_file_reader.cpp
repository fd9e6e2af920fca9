/*
 * Reads the whole file in one step, without a wait in between, and turns failure into an empty
 * result.
 */
#include "foundation/localization/text_file_reader.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"

namespace ovelin::foundation {
namespace {

std::optional<std::string> TryReadFile(const std::filesystem::path& path) {
    try {
        std::string text = ReadFile(path);
        return text.empty() ? std::nullopt : std::optional(std::move(text));
    } catch (const DataError&) {
        // Only `DataError` counts as an absent text; other exceptions go on to the caller.
        return std::nullopt;
    }
}

} // namespace

Routine TextFileReader::Read() {
    Result = TryReadFile(_filePath);
    co_return;
}

} // namespace ovelin::foundation
