/*
 * Reads anchors from JSON as a name, a point or four edges, but writes them as four edges in every
 * case, so a name does not survive being read and written again. Alignment names become points
 * through `FractionOf`.
 */
#include "engine/ui/anchors.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ovelin::engine {
namespace {

constexpr std::array<std::pair<std::string_view, Anchors>, 7> StretchingAnchors{{
    {"Fill", Anchors::Fill()},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillMiddle", {{0, 0.5f}, {1, 0.5f}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillCenter", {{0.5f, 0}, {0.5f, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
}};

Anchors ReadNamed(const JsonView& json) {
    for (const auto& [name, anchors] : StretchingAnchors) {
        if (name == json.AsString()) return anchors;
    }
    // A name outside the table has to be an alignment. "TopLeft" sets both `Min` and `Max` to (0,
    // 1), so nothing stretches.
    return Anchors::At(FractionOf(FromJson<Alignment>(json)));
}

} // namespace

void JsonCodec<Anchors>::Read(const JsonView& json, Anchors& anchors,
                              const JsonContext& /*context*/) {
    if (json.IsString()) {
        anchors = ReadNamed(json);
    } else if (json.Items().size() == 2) {
        anchors = Anchors::At(FromJson<Vec2>(json));
    } else {
        const auto edges = FromJson<Vec4>(json);
        anchors = {{edges.x, edges.y}, {edges.z, edges.w}};
    }
}

void JsonCodec<Anchors>::Write(JsonWriter& writer, const Anchors& anchors,
                               const JsonContext& context) {
    JsonCodec<Vec4>::Write(writer, Vec4(anchors.Min, anchors.Max), context);
}

EnumNames NamesOf(Alignment /*alignment*/) {
    using enum Alignment;
    return {{TopLeft, "TopLeft"},        {Top, "Top"},
            {TopRight, "TopRight"},      {Left, "Left"},
            {Center, "Center"},          {Right, "Right"},
            {BottomLeft, "BottomLeft"},  {Bottom, "Bottom"},
            {BottomRight, "BottomRight"}};
}

Vec2 FractionOf(Alignment alignment) {
    // The enumerators run row by row from the top, three to a row, and this arithmetic depends on
    // that order. `Right` is 5, hence column 2 and row 1, which gives (2, 1) / 2 = (1, 0.5).
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return Vec2(column, 2 - row) / 2.0f;
}

} // namespace ovelin::engine
