#pragma once

#include "engine/core/math.h"

namespace ovelin::engine {

/// A component that answers the pointer. The topmost graphic under the pointer is found first; then
/// every listener is told on its object, or else on the nearest object above that has one.
/// Positions are screen pixels.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(Vec2 /*position*/) {}
    /// Follows every `OnPointerDown`: on the release, wherever it is, or when a drag takes over.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, if the release was on the same object.
    virtual void OnPointerClick() {}
};

/// A component that is dragged by whatever graphic below it is pressed. Positions are screen
/// pixels.
class IDragListener {
public:
    virtual ~IDragListener() = default;

    /// On every press. True takes it as a drag at once; otherwise that waits until it has moved.
    virtual bool OnGrab(Vec2 position) = 0;
    /// In every frame of the drag.
    virtual void OnDrag(Vec2 position) = 0;
    /// Follows every `OnGrab`.
    virtual void OnRelease() {}
    /// In notches; positive is up and to the right.
    virtual void OnWheel(Vec2 /*notches*/) {}
};

} // namespace ovelin::engine
