#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/system.h"

namespace ovelin::engine {

/// Appends diagnostic text to a file, which is made at the first write.
/// Throws `DataError` when the file cannot be written.
class SimpleFileLogger final : public ISystem {
public:
    static constexpr std::string_view DefaultFileName = "log.txt";

    explicit SimpleFileLogger(std::filesystem::path path) : Path(std::move(path)) {}

    std::filesystem::path Path;

    /// The text between two line breaks.
    void LogToFile(const std::string& logString) const { Append('\n' + logString + '\n'); }

    /// The object's text, or "null", without any line break.
    template <class T, class ToString>
    void LogToFile(const T* object, ToString toString) const {
        if (object) Append(std::invoke(toString, *object));
        else Append("null");
    }

    /// A line for each item, all between two line breaks.
    template <class Range, class ToString>
    void LogEnumerableToFile(const Range& items, ToString toString) const {
        LogTo(items, toString, [this](const std::string& lines) { LogToFile(lines); });
    }

    /// Hands a line for each item to `log`, as one text.
    template <class Range, class ToString, class Log>
    static void LogTo(const Range& items, ToString toString, Log log) {
        std::string lines;
        for (const auto& item : items) lines.append(std::invoke(toString, item)).push_back('\n');
        log(lines);
    }

private:
    void Append(std::string_view text) const;
};

} // namespace ovelin::engine
