#pragma once

#include <functional>

#include "engine/ui/widgets/button.h"

namespace ovelin::foundation::ButtonOnClickAdder {

/// An empty one never holds.
using Condition = std::function<bool()>;

/// Runs `action` on each click at which neither condition holds, until the result is disposed.
/// `needDisable` is also asked every frame, and decides whether the button is interactable.
[[nodiscard]] DisposablePtr AddClickListener(Button& button, std::function<void()> action,
                                             Condition needDisable = {},
                                             Condition needSwallow = {});

} // namespace ovelin::foundation::ButtonOnClickAdder
