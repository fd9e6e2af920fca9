#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/routines/routine.h"

namespace ovelin::foundation {

/// Reads a file that may well be missing.
class TextFileReader final : public Shared {
public:
    explicit TextFileReader(std::filesystem::path filePath) : _filePath(std::move(filePath)) {}

    Routine Read();

    /// After `Read`: the text, or none when the file cannot be read or is empty.
    std::optional<std::string> Result;

private:
    std::filesystem::path _filePath;
};

} // namespace ovelin::foundation
