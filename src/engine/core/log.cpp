#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/context.h"

namespace ovelin::engine {

void Log(LogLevel level, std::string_view message) {
    if (const Context* context = Context::FindCurrent()) context->LogSink(level, message);
    else WriteToStandardError(level, message);
}

void WriteToStandardError(LogLevel level, std::string_view message) {
    constexpr std::string_view Labels[] = {"info", "warning", "error"};
    // Not fmt::print, which throws when standard error is closed.
    std::fputs(fmt::format("{}: {}\n", Labels[static_cast<int>(level)], message).c_str(), stderr);
}

} // namespace ovelin::engine
