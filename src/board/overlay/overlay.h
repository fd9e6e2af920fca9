#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace ovelin::board {

/// What a level's author sees on top of the board. The game itself never draws it.
/// Positions and sizes are in the world.
class IOverlay {
public:
    virtual ~IOverlay() = default;

    virtual void DrawLine(Vec3 from, Vec3 to, Color color) = 0;
    virtual void DrawSphere(Vec3 center, float radius, Color color) = 0;
    virtual void DrawWireSphere(Vec3 center, float radius, Color color) = 0;
    virtual void DrawIcon(Vec3 center, std::string_view name, Color color) = 0;
};

/// A component that has something to show on the overlay.
class IOverlayMarker {
public:
    virtual ~IOverlayMarker() = default;

    /// Whenever the level is drawn for its author.
    virtual void DrawOverlay(IOverlay& /*overlay*/) {}
    /// In addition, while its object is selected.
    virtual void DrawSelectedOverlay(IOverlay& /*overlay*/) {}
};

/// The overlay's standard colours.
namespace OverlayColor {
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Yellow{1, 0.92f, 0.016f};
} // namespace OverlayColor

} // namespace ovelin::board
