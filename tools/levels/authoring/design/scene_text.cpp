/*
 * Writes a level as scene JSON with a layout of its own. Records and editors are first turned into
 * JSON by their codecs, then parsed again so that their members can be compared with defaults and
 * set on single lines. Those pieces go into text templates from the inside out: sockets and root
 * fields first, the whole scene last. Both public functions share the templates and differ in how
 * much they fill in. Pebbles are paired with sockets or views by index alone.
 */
#include "levels/authoring/design/scene_text.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/json_codecs.h"
#include "engine/scene/scene_object.h"
#include "levels/authoring/variants/editor_class.h"

namespace ovelin::levels {
namespace {

using Texts = std::vector<std::string>;

// Keeps two decimals and drops trailing zeros: 1.2345 becomes "1.23" and -0.001 becomes "0".
std::string Number(double value) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:g}", std::round(value * 100) / 100 + 0.0);
}

std::string Point(Vec2 point) {
    return fmt::format("[{},{}]", Number(point.x), Number(point.y));
}

// Declared ahead because `Changes` and `Inline` call each other for nested values.
std::string Inline(const JsonView& json);

/// The members of `json` that `defaults` has otherwise, as `"Key": value`.
Texts Changes(const JsonView& json, const std::optional<JsonView>& defaults) {
    // Values are compared as text, and only at this level: a nested object that differs in one
    // member is written whole. Every key is looked up in `defaults`, so both sides should come
    // from the same type of record. Without defaults all members are written.
    Texts members;
    for (const auto& [key, value] : json.Members()) {
        const std::string text = Inline(value);
        if (!defaults || text != Inline(defaults->At(key)))
            members.push_back(fmt::format("\"{}\": {}", key, text));
    }
    return members;
}

std::string Inline(const JsonView& json) {
    if (json.IsObject()) return fmt::format("{{{}}}", fmt::join(Changes(json, {}), ", "));
    if (json.IsString()) return ToJson(json.AsString());
    if (json.IsBool()) return ToJson(json.AsBool());
    if (json.IsNumber()) return ToJson(json.AsInt());

    Texts items;
    for (const JsonView& item : json.Items()) items.push_back(Inline(item));
    return fmt::format("[{}]", fmt::join(items, ", "));
}

JsonView Parsed(const std::string& text) {
    return JsonView::Parse(text, "the level");
}

template <class T>
Texts Changes(const T& record) {
    // A default-constructed record is the measure, so a changed default in the type changes which
    // members appear here.
    return Changes(Parsed(ToJson(record)), Parsed(ToJson(T{})));
}

std::string Rows(const Texts& rows, int indent) {
    // With an indent of 4 the rows start in column 6 and the closing bracket in column 4. `indent`
    // has to match the place in the template where the list goes.
    if (rows.empty()) return "[]";
    const std::string margin = '\n' + std::string(indent, ' ');
    return fmt::format("[{0}  {1}{0}]", margin, fmt::join(rows, ',' + margin + "  "));
}

std::string RootFields(const match::MatchRoot& level) {
    // A copy, because the players are taken out of it below. They are written as rows of their own
    // after the other settings, and the level itself stays as it was.
    rules::LevelVariant settings = level.SelectedVariant;
    Texts players;
    for (const rules::PlayerData& player : std::exchange(settings.PlayerDatas, {}))
        players.push_back(fmt::format("{{{}}}", fmt::join(Changes(player), ", ")));

    Texts variant = Changes(settings);
    variant.push_back("\"PlayerDatas\": " + Rows(players, 8));

    Texts moves;
    for (const rules::SerializedMove& move : level.SerializedMoves)
        moves.push_back(Inline(Parsed(ToJson(move))));

    return fmt::format(R"(
      "SelectedVariant": {{
        {}
      }},
      "SerializedMoves": {}
    )",
                       fmt::join(variant, ",\n        "), Rows(moves, 6));
}

std::string SocketText(int chapter, const Pebble& pebble, const std::string& viewComponents) {
    Texts corners;
    for (const Vec2& corner : pebble.Corners) corners.push_back(Point(corner));
    // Doubled braces stand for single ones in the output, here and in the other templates.
    return fmt::format(R"({{"template": "Chapter{}Socket", "position": {}, )"
                       R"("components": {{"BezierCurve": {{"Corners": [{}]}}}},)"
                       "\n       "
                       R"("children": [{{"name": "Socket View", "components": {{{}}}}}]}})",
                       chapter, Point(pebble.Position), fmt::join(corners, ","), viewComponents);
}

std::string ViewComponents(const board::SocketView& view) {
    // Neighbours are written by their ids, not as objects.
    std::vector<int> nearIds;
    for (const auto& near : view.NearbySockets()) nearIds.push_back(near->SocketId);

    std::string text = fmt::format(R"("SocketView": {{"SocketId": {}, "NearbySockets": [{}]}})",
                                   view.SocketId, fmt::join(nearIds, ", "));
    // Going through the editor types rather than the object's components gives every socket the
    // same order of members.
    for (const EditorClass& type : EditorClass::All()) {
        if (Component* editor = type.FindOn(view.Object()))
            text += fmt::format(", \"{}\": {}", type.Name(), Inline(Parsed(WriteState(*editor))));
    }
    return text;
}

std::string WholeText(int chapter, const std::string& rootFields, const Texts& sockets) {
    return fmt::format(R"({{
  "objects": [
    {{"template": "Chapter{}Backdrop"}},
    {{"template": "Level", "components": {{"MatchRoot": {{{}}}}}}},
    {{"name": "Board", "children": {}}}
  ]
}}
)",
                       chapter, rootFields, Rows(sockets, 4));
}

} // namespace

std::string BareSceneText(int chapter, const Sketch& sketch, std::span<const Pebble> pebbles) {
    Texts sockets;
    // `ShapePebbles` keeps the order of the sketch's sockets, so one index serves for both.
    for (std::size_t i = 0; i < pebbles.size(); ++i) {
        const std::string view =
            fmt::format(R"("SocketView": {{"SocketId": {}}})", sketch.Sockets[i].Id);
        sockets.push_back(SocketText(chapter, pebbles[i], view));
    }
    // Empty root fields leave `MatchRoot` as `{}`, with nothing set.
    return WholeText(chapter, "", sockets);
}

std::string SceneText(int chapter, const match::MatchRoot& level, std::span<const Pebble> pebbles,
                      std::span<board::SocketView* const> views) {
    Texts sockets;
    // There has to be a view for each pebble, in the same order.
    for (std::size_t i = 0; i < pebbles.size(); ++i)
        sockets.push_back(SocketText(chapter, pebbles[i], ViewComponents(*views[i])));
    return WholeText(chapter, RootFields(level), sockets);
}

} // namespace ovelin::levels
