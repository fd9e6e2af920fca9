#pragma once

#include "engine/core/event.h"
#include "engine/ui/widgets/widget.h"

namespace ovelin::engine {

class Button final : public Widget {
public:
    /// Raised when it is pressed and released while it is interactable.
    Event<> Clicked;

    void OnPointerClick() override {
        if (IsInteractable()) Clicked.Raise();
    }
};

} // namespace ovelin::engine
