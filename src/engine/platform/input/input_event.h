#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace ovelin::engine {

/// The primary pointer, which is the left mouse button or the first finger, did something.
struct PointerEvent {
    enum class Kind { Move, Press, Release };

    Kind Action = Kind::Move;
    /// Real pixels from the screen's lower left.
    Vec2 Position;
};

struct WheelEvent {
    /// Notches to the right and away from the player; fractions on a touchpad.
    Vec2 Notches;
};

/// The keys that edit text or leave a widget.
enum class Key { None, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, Tab };

/// A key that went down or repeated, or, with `Key::None`, UTF-8 text that was typed or pasted.
struct Keystroke {
    Key Code = Key::None;
    std::string Text;

    bool operator==(const Keystroke&) const = default;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, Keystroke>;

} // namespace ovelin::engine
