/*
 * Opening a screen covers the current one, creates the new one and only then puts it on the stack.
 * Each entry keeps the mode it was opened with, which tells how the entry below was covered and so
 * how to restore it. A destroyed screen keeps its entry, and `CreateScreen` later gives it a new
 * view model and lifetime.
 */
#include "foundation/screens/screen_navigator.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "foundation/cameras/camera_curtain.h"

namespace ovelin::foundation {
namespace {

const char* NameOf(ScreenNavigator::Mode mode) {
    switch (mode) {
        case ScreenNavigator::Mode::DestroyPrevious: return "DestroyPrevious";
        case ScreenNavigator::Mode::HidePrevious: return "HidePrevious";
        case ScreenNavigator::Mode::Overlay: return "Overlay";
    }
    return "?";
}

} // namespace

void ScreenNavigator::NavigateBack() {
    if (_screens.empty()) return;
    const auto closing = _screens.back();
    if (_screens.size() > 1) {
        const auto below = _screens[_screens.size() - 2];
        // The mode is the closing screen's: if B was opened with HidePrevious over an A opened
        // with Overlay, A is shown again.
        Uncover(*below, closing->DispayMode);
    }
    // Erased by identity rather than popped, since remaking the screen below may have opened
    // another on top.
    std::erase(_screens, closing);
    UpdateCurtain();
    // Comes last, so that a view model which navigates while it is disposed finds the stack
    // already without it.
    closing->Lifetime->Dispose();
}

void ScreenNavigator::Dispose() {
    // Emptied first, so that a `NavigateBack` during the disposals finds nothing to close.
    auto screens = std::exchange(_screens, {});
    for (; !screens.empty(); screens.pop_back()) screens.back()->Lifetime->Dispose();
}

std::string ScreenNavigator::ToString() const {
    std::string text;
    for (const auto& screen : _screens) {
        text += fmt::format("Screen<{}>({})\n", screen->TypeName, NameOf(screen->DispayMode));
    }
    return text;
}

std::shared_ptr<IViewModel> ScreenNavigator::Open(Screen screen) {
    if (!_screens.empty()) {
        const auto current = _screens.back();
        Cover(*current, screen.DispayMode);
    }
    screen.CreateScreen(screen);
    auto model = screen.ViewModel;
    _screens.push_back(std::make_shared<Screen>(std::move(screen)));
    UpdateCurtain();
    return model;
}

void ScreenNavigator::Cover(Screen& screen, Mode mode) {
    switch (mode) {
        case Mode::DestroyPrevious: return screen.Lifetime->Dispose();
        case Mode::HidePrevious: return screen.ViewModel->Hide();
        case Mode::Overlay: return;
    }
    throw ArgumentOutOfRangeError("mode");
}

void ScreenNavigator::Uncover(Screen& screen, Mode mode) {
    if (mode == Mode::DestroyPrevious) screen.CreateScreen(screen);
    else if (mode == Mode::HidePrevious) screen.ViewModel->Show();
}

void ScreenNavigator::UpdateCurtain() {
    const bool isNeeded = !_screens.empty() && _screens.back()->ViewModel->NeedCurtain();
    if (!isNeeded) _cameraCurtain->Unset();
    else if (!_cameraCurtain->IsSet()) _cameraCurtain->Set();
}

} // namespace ovelin::foundation
