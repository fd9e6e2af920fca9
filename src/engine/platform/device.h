#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/desktop/system_language.h"
#include "engine/scene/system.h"

namespace ovelin::engine {

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight
};

/// What the game knows of the machine it runs on. A new one describes no real machine, and a test
/// sets what it needs.
struct Device final : ISystem {
    static constexpr std::string_view NotAvailable = "n/a";

    /// Asks the operating system. `application` sets this game's identifier apart from others'.
    static Device Detect(std::string_view application);

    /// The same in every run on one machine, or `NotAvailable`.
    std::string UniqueIdentifier{NotAvailable};
    std::string Name{NotAvailable};
    std::string Model{NotAvailable};
    SystemLanguage Language = SystemLanguage::English;
    /// A desktop's window always lies this way.
    ScreenOrientation Orientation = ScreenOrientation::LandscapeLeft;
    /// Whether the machine is on a network just now. It does not say that any server answers.
    std::function<bool()> IsInternetReachable = [] { return false; };
};

} // namespace ovelin::engine
