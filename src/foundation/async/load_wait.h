#pragma once

#include <functional>
#include <string>

#include "engine/core/routines/routine.h"

namespace ovelin::foundation {

/// How many frames a scene or a screen may take to load. Each loads in a few; one that is still
/// not ready after this many waits for something that its damaged file will never give.
inline constexpr int LoadFrameLimit = 600;

/// Waits frame by frame until `isReady`. Throws `DataError`, naming `what`, when it is not ready
/// within `LoadFrameLimit` frames.
Routine WaitUntilLoaded(std::function<bool()> isReady, std::string what);

} // namespace ovelin::foundation
