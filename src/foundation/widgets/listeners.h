#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/toggle.h"

namespace ovelin::foundation {

// Each listens until its result is disposed, which is safe even when the widget is gone.

[[nodiscard]] inline DisposablePtr AddTextChangedListener(
    InputField& field, std::function<void(const std::string&)> action) {
    return field.TextChanged.Subscribe(std::move(action));
}

[[nodiscard]] inline DisposablePtr AddEndEditListener(
    InputField& field, std::function<void(const std::string&)> action) {
    return field.EditingEnded.Subscribe(std::move(action));
}

[[nodiscard]] inline DisposablePtr AddValueChangedListener(Toggle& toggle,
                                                           std::function<void(bool)> action) {
    return toggle.ValueChanged.Subscribe(std::move(action));
}

} // namespace ovelin::foundation
