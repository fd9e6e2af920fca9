/*
 * Finds a language's JSON file, reads it and turns it into an immutable record. Both requests
 * share one path: `TryRequestLocalization` locates, reads and parses, and `RequestLocalization`
 * adds an exception when nothing came back. The caller's response is written only after a
 * successful parse.
 */
#include "foundation/localization/localizations.h"

#include <string>

#include "engine/assets/json_codecs.h"
#include "engine/scene/world.h"
#include "foundation/localization/ovelin_localization.h"
#include "foundation/localization/text_file_reader.h"

namespace ovelin::foundation::Localizations {
namespace {

std::filesystem::path AssetPath(SystemLanguage language) {
    return fmt::format("Assets/StreamingAssets/{}.json", NameOf(language));
}

// Gathers the empty texts into one warning, a line for each key, so two empty texts give one
// warning of two lines. `text` is a pointer to a member, hence the `.*`.
void ReportEmptyTexts(const OvelinLocalization& localization) {
    std::string lines;
    for (const auto& [key, text] : OvelinLocalization::Keys()) {
        if (!(localization.*text).empty()) continue;
        lines += fmt::format("Localization for parameter {} is not set\n", key);
    }
    if (!lines.empty()) LogWarning("LOCALIZATION IS BROKEN \r\n{}", lines);
}

std::shared_ptr<const OvelinLocalization> Parse(const std::string& text, std::string source) {
    // A file may carry members that are no keys.
    const JsonContext lenient{.IsStoredData = true};
    const auto localization = std::make_shared<const OvelinLocalization>(
        FromJson<OvelinLocalization>(JsonView::Parse(text, std::move(source)), lenient));
    ReportEmptyTexts(*localization);
    return localization;
}

} // namespace

Routine RequestLocalization(SystemLanguage language, LocalizationResponse& response) {
    WAIT(TryRequestLocalization(language, response));
    // The response must come in empty: a record left from an earlier request would hide the
    // missing file.
    if (!response.Localization) throw FileNotFoundError(GetPathToFile(language).string());
}

Routine TryRequestLocalization(SystemLanguage language, LocalizationResponse& response) {
    const std::filesystem::path path = GetPathToFile(language);
    const auto reader = std::make_shared<TextFileReader>(path);
    WAIT(reader->Read());
    // Only a missing or empty file is passed over quietly. An error in the parse leaves this
    // routine too, not just the strict one.
    if (reader->Result) response.Localization = Parse(*reader->Result, path.string());
}

std::filesystem::path GetPathToFile(SystemLanguage language) {
    const Assets& assets = World::Current().GetAssets();
    const std::filesystem::path wanted = AssetPath(language);
    if (const auto file = assets.FindPath(wanted.string())) return *file;
    // Not const, because `replace_filename` changes the path in place. A file that is not there is
    // placed beside the English one: with English found in folder X, a wanted French.json gives
    // X/French.json. Without English either, the relative path is returned.
    auto english = assets.FindPath(AssetPath(SystemLanguage::English).string());
    return english ? english->replace_filename(wanted.filename()) : wanted;
}

} // namespace ovelin::foundation::Localizations
