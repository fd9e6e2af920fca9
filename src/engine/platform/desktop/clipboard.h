#pragma once

#include <string>

#include "engine/core/namespace.h"

namespace ovelin::engine {

// The desktop's clipboard, in UTF-8. It needs an open window; offscreen it is the process's own.

/// Empty when the clipboard holds no text.
std::string ClipboardText();
/// False, with a warning in the log, when the desktop refuses.
bool SetClipboardText(const std::string& text);

} // namespace ovelin::engine
