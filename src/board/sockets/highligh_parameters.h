#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/color.h"

namespace ovelin::engine {
class ObjectTemplate;
}

namespace ovelin::board {

/// How a socket is to be highlighted.
struct HighlighParameters {
    // NOLINTNEXTLINE(google-explicit-constructor): a colour is a highlight that shows nothing yet.
    HighlighParameters(engine::Color color) : Color(color) {}
    HighlighParameters(engine::Color color, bool fill, std::shared_ptr<ObjectTemplate> iconPrefab,
                       bool drawBorder)
        : Color(color), Fill(fill), DrawBorder(drawBorder), IconPrefab(std::move(iconPrefab)) {}

    engine::Color Color;
    bool Fill = false;
    bool DrawBorder = false;
    /// A template with a `SocketIcon`, or null.
    std::shared_ptr<ObjectTemplate> IconPrefab;

    /// Equal highlights share their materials, so only the colour and the fill count.
    bool operator==(const HighlighParameters& other) const {
        return Color == other.Color && Fill == other.Fill;
    }
    std::size_t GetHashCode() const;
    std::string ToString() const;
};

} // namespace ovelin::board

template <>
struct std::hash<ovelin::board::HighlighParameters> {
    std::size_t operator()(const ovelin::board::HighlighParameters& parameters) const {
        return parameters.GetHashCode();
    }
};
