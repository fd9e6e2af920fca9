/*
 * In the input phase, clears what the last frame gathered, then drains the queue until an event
 * changes whether the pointer is held.
 */
#include "engine/platform/input/input.h"

namespace ovelin::engine {

void Input::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    _pointerChanged = false;
    _wheel = {};
    _keystrokes.clear();

    for (; !_queue.empty() && !_pointerChanged; _queue.pop_front()) {
        std::visit([this](const auto& event) { Take(event); }, _queue.front());
    }
}

void Input::Take(const PointerEvent& event) {
    _position = event.Position;
    if (event.Action == PointerEvent::Kind::Move) return;

    const bool isHeld = event.Action == PointerEvent::Kind::Press;
    // A second press while held is no change, so draining goes on.
    _pointerChanged = isHeld != _isHeld;
    _isHeld = isHeld;
}

} // namespace ovelin::engine
