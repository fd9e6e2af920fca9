#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/error.h"
#include "engine/core/routines/routine.h"
#include "engine/platform/desktop/system_language.h"

namespace ovelin::foundation {

struct OvelinLocalization;

/// Its message is the file's path.
class FileNotFoundError : public DataError {
public:
    using DataError::DataError;
};

/// Reads the language files. A damaged one is a `DataError`; empty texts get a warning.
namespace Localizations {

struct LocalizationResponse final : Shared {
    std::shared_ptr<const OvelinLocalization> Localization;
};

/// Throws `FileNotFoundError` when the language's file is missing or empty.
Routine RequestLocalization(SystemLanguage language, LocalizationResponse& response);
/// The same, but such a file only leaves the response empty.
Routine TryRequestLocalization(SystemLanguage language, LocalizationResponse& response);

/// Where the language's file is, or would be.
std::filesystem::path GetPathToFile(SystemLanguage language);

} // namespace Localizations
} // namespace ovelin::foundation
