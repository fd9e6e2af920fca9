/*
 * Polls a condition once per frame and fails at a fixed limit.
 */
#include "foundation/async/load_wait.h"

#include <fmt/core.h>

#include "engine/core/error.h"

namespace ovelin::foundation {

Routine WaitUntilLoaded(std::function<bool()> isReady, std::string what) {
    for (int frame = 0; !isReady(); ++frame) {
        // Tested after `isReady`, so becoming ready on the 600th wait still succeeds.
        if (frame == LoadFrameLimit) {
            throw DataError(fmt::format("{} was still not ready after {} frames", what, frame));
        }
        WAIT(NextFrame());
    }
}

} // namespace ovelin::foundation
