#pragma once

#include <string_view>

#include <fmt/core.h>

#include "engine/core/namespace.h"

namespace ovelin::engine {

enum class LogLevel { Information, Warning, Error };

/// Writes to the log of the thread's current world, or to standard error when it has none.
void Log(LogLevel level, std::string_view message);

void WriteToStandardError(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Information, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace ovelin::engine
