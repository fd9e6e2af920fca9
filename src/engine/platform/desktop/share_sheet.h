#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/platform/desktop/clipboard.h"

namespace ovelin::engine {

/// The platform's way to pass a text on to other people.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Show(const std::string& text) = 0;
};

/// A desktop has no share sheet, so the text goes to the clipboard.
class ClipboardShareSheet final : public IShareSheet {
public:
    void Show(const std::string& text) override {
        if (SetClipboardText(text)) Copied.Raise();
    }

    /// For telling the player, who would otherwise see nothing happen.
    Event<> Copied;
};

} // namespace ovelin::engine
