/*
 * Gives the peers a narrow outlet for warnings and errors, which an owner can implement in its own
 * way, and one implementation that forwards both to the engine's log.
 */
#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace ovelin::multiplayer {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

/// Writes to the log of the current world.
class EngineLogger final : public ILogger {
public:
    void LogWarning(std::string_view message) override { Log(LogLevel::Warning, message); }
    void LogError(std::string_view message) override { Log(LogLevel::Error, message); }
};

} // namespace ovelin::multiplayer
