#pragma once

#include <set>

#include "engine/scene/system.h"

namespace ovelin::engine {

/// The letter keys that are held down, for steering; what is typed comes through `Input`.
/// A key is named by the capital that it bears on an English keyboard, whatever the layout.
class Keyboard final : public ISystem {
public:
    bool IsHeld(char letter) const { return _held.contains(letter); }

    /// From the window or from a test.
    void SetHeld(char letter, bool isHeld) {
        if (isHeld) _held.insert(letter);
        else _held.erase(letter);
    }

private:
    std::set<char> _held;
};

} // namespace ovelin::engine
