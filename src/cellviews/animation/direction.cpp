/*
 * Turns the way between two points into an angle and the nearest of four directions, from which an
 * axis, a word and a deviation can be derived.
 */
#include "cellviews/animation/direction.h"

#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace ovelin::cellviews {
namespace {

constexpr float FullTurn = 360;

std::size_t QuarterOf(Direction direction) {
    // Maps 0, 90, 180 and 270 to the indices 0 to 3, so the tables below must keep the order of
    // the enumeration.
    return static_cast<std::size_t>(direction) / static_cast<std::size_t>(Direction::Up);
}

Direction Nearest(float angle) {
    // Right lies on both sides of zero, hence two tests. On the diagonals, 45 and 315 go to Right,
    // 135 to Up and 225 to Left.
    if (angle <= 45 || angle >= 315) return Direction::Right;
    if (angle <= 135) return Direction::Up;
    return angle <= 225 ? Direction::Left : Direction::Down;
}

} // namespace

float Heading::Deviation() const {
    // The remainder takes the short way round: 350 against Right gives -10, hence 10 and not 350.
    return std::abs(std::remainder(Angle - static_cast<float>(Direction), FullTurn));
}

Vec2 Heading::Axis() const {
    constexpr std::array<Vec2, 4> Axes{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    return Axes[QuarterOf(Direction)];
}

std::string_view Heading::Word() const {
    constexpr std::array<std::string_view, 4> Words{"right", "up", "left", "down"};
    return Words[QuarterOf(Direction)];
}

Heading GetDirection(Vec2 from, Vec2 target) {
    // In double precision, so that a diagonal comes out at exactly its angle.
    const glm::dvec2 way(target - from);
    auto angle = static_cast<float>(glm::degrees(std::atan2(way.y, way.x)));
    // atan2 gives negative angles below the x axis: straight down is -90 and becomes 270. Equal
    // points give 0, hence Right.
    if (angle < 0) angle += FullTurn;
    return {Nearest(angle), angle};
}

} // namespace ovelin::cellviews
