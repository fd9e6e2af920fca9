#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// The moments of a frame at which a world's systems act, in their order.
enum class FramePhase {
    /// The frame's events are taken in.
    Input,
    /// The widgets answer them.
    Interaction,
    /// Once for each physics step, after the components' own.
    Physics,
    Layout,
    Draw,
    /// After the frame's objects have been destroyed.
    End,
};

/// A device or service of which a world has one: the renderer, the mixer, the preference store.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void OnPhase(FramePhase /*phase*/) {}
};

} // namespace ovelin::engine
