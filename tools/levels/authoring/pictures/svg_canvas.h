#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "board/overlay/overlay.h"

namespace ovelin::levels {

/// Collects the shapes of an SVG picture. Positions and sizes are in the world, whose y points up.
class SvgCanvas final : public board::IOverlay {
public:
    /// `iconFolder` holds an SVG file for each icon, drawn round its origin.
    explicit SvgCanvas(std::filesystem::path iconFolder) : _iconFolder(std::move(iconFolder)) {}

    /// A point as it is written in a path.
    static std::string Coordinates(Vec2 point);
    static std::string Paint(Color color);

    /// Adds gradients, once however often they are given.
    void Define(const std::string& definitions) { _definitions.insert(definitions); }
    /// `style` holds the element's other attributes.
    void DrawPath(std::string_view path, std::string_view style);
    /// Digits, dots, slashes and the letter H, `height` high. Other characters leave a gap.
    void DrawText(Vec2 center, std::string_view text, float height, Color color);

    void DrawLine(Vec3 from, Vec3 to, Color color) override;
    void DrawSphere(Vec3 center, float radius, Color color) override;
    void DrawWireSphere(Vec3 center, float radius, Color color) override;
    /// The icons have their own colours.
    void DrawIcon(Vec3 center, std::string_view name, Color color) override;

    /// The picture of the world between two corners, `width` pixels wide.
    std::string Text(Vec2 low, Vec2 high, int width) const;

private:
    void DrawCircle(Vec2 center, float radius, std::string_view style);

    std::filesystem::path _iconFolder;
    std::set<std::string> _definitions;
    std::string _shapes;
};

} // namespace ovelin::levels
