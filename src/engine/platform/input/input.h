#pragma once

#include <deque>
#include <vector>

#include "engine/platform/input/input_event.h"
#include "engine/scene/system.h"

namespace ovelin::engine {

/// What the player did in this frame. It reads the same from the frame's beginning to its end.
///
/// A frame takes events up to the first press or release and leaves the rest to the next ones.
/// So a press and its release never share a frame, no quick tap is lost, and in the frame of either
/// the pointer is exactly where it happened.
class Input final : public ISystem {
public:
    /// Queues an event, from the window or from a test.
    void Post(InputEvent event) { _queue.push_back(std::move(event)); }
    bool HasQueuedEvents() const { return !_queue.empty(); }

    /// Real pixels from the screen's lower left. It may lie outside the screen.
    Vec2 PointerPosition() const { return _position; }
    bool PointerWentDown() const { return _isHeld && _pointerChanged; }
    /// True from the frame of the press to the one before the release.
    bool IsPointerHeld() const { return _isHeld; }
    bool PointerWentUp() const { return !_isHeld && _pointerChanged; }

    /// The sum of the frame's `WheelEvent`s.
    Vec2 Wheel() const { return _wheel; }
    /// In the order they were made.
    const std::vector<Keystroke>& Keystrokes() const { return _keystrokes; }

    void OnPhase(FramePhase phase) override;

private:
    void Take(const PointerEvent& event);
    void Take(const WheelEvent& event) { _wheel += event.Notches; }
    void Take(const Keystroke& event) { _keystrokes.push_back(event); }

    std::deque<InputEvent> _queue;
    // Off the screen until the pointer has been seen, so that nothing lies under it.
    Vec2 _position{-1, -1};
    bool _isHeld = false;
    bool _pointerChanged = false;
    Vec2 _wheel;
    std::vector<Keystroke> _keystrokes;
};

} // namespace ovelin::engine
