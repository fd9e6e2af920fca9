#pragma once

#include "engine/core/context.h"

namespace ovelin::multiplayer::LocalTime {

/// The game time of the current world, in seconds.
inline float Now() {
    return static_cast<float>(Context::Current().GetClock().Time);
}

} // namespace ovelin::multiplayer::LocalTime
