/*
 * Translates between the short marks of a sketch and the editors that a socket holds. One table
 * serves both directions: it ties each symbol to an editor type and to the field values that tell
 * it from other marks of that type. Reading eats marks off the front of the text and fills a
 * builder for each, while writing compares the components of a socket with the table. The strict
 * number readers at the end serve the marks here and the settings of a sketch alike.
 */
#include "levels/authoring/design/marks.h"

#include <charconv>

#include <fmt/format.h>

#include "board/editors/socket_with_teleport.h"
#include "engine/assets/json_view.h"

namespace ovelin::levels {
namespace {

using namespace board;

// `Fields` works both ways: reading sets these values on the builder, and writing demands them of
// the editor's state.
struct Mark {
    std::string_view Symbol;
    const std::type_info& Type;
    std::vector<std::pair<std::string, std::string>> Fields;
};

template <class Editor>
Mark Owned(std::string_view symbol, const char* player, const char* cellType) {
    return {symbol, typeid(Editor), {{"PlayerName", player}, {"CellType", cellType}}};
}

/// Residents come before targets, which is how a socket's marks are written.
std::span<const Mark> AllMarks() {
    // No symbol here is the beginning of another, so the first match in `TakeMark` is the only
    // possible one. A new symbol has to keep to that. The order of the rows is also the order in
    // which `WriteMarks` puts the marks.
    static const Mark marks[] = {
        Owned<SocketWithOvelin>("P", "Player", "Good"),
        Owned<SocketWithSleepOvelin>("S", "Player", "Good"),
        Owned<SocketWithOvelin>("E", "Enemy", "Bad"),
        Owned<SocketWithSleepOvelin>("Z", "Enemy", "Bad"),
        Owned<SocketWithOvelin>("B", "Blue", "PuzzleBlue"),
        Owned<SocketWithOvelin>("Y", "Yellow", "PuzzleYellow"),
        Owned<SocketWithOvelin>("G", "Green", "PuzzleGreen"),
        {"*", typeid(SocketWithBomb), {}},
        {"~", typeid(SocketWithFreezing), {}},
        {"J", typeid(SocketWithJelly), {}},
        {"#", typeid(SocketWithBlock), {}},
        {"X", typeid(SocketWithBombResistantBlock), {}},
        {"O", typeid(SocketHole), {}},
        {"@1", typeid(SocketWithTeleport), {{"Group", "Blue"}}},
        {"@2", typeid(SocketWithTeleport), {{"Group", "Red"}}},
        {"@3", typeid(SocketWithTeleport), {{"Group", "Yellow"}}},
        Owned<SocketToOccupy>("p", "Player", "Good"),
        Owned<SocketToOccupy>("e", "Enemy", "Bad"),
        Owned<SocketToOccupy>("b", "Blue", "PuzzleBlue"),
        Owned<SocketToOccupy>("y", "Yellow", "PuzzleYellow"),
        Owned<SocketToOccupy>("g", "Green", "PuzzleGreen"),
    };
    return marks;
}

/// Takes one mark, with its number, off the front of `text`.
PrototypeBuilder TakeMark(std::string_view& text) {
    const auto marks = AllMarks();
    const auto mark = std::ranges::find_if(
        marks, [&](const Mark& candidate) { return text.starts_with(candidate.Symbol); });
    if (mark == marks.end()) throw DataError(fmt::format("\"{}\" is no mark", text));
    text.remove_prefix(mark->Symbol.size());

    const EditorClass& type = EditorClass::Of(mark->Type);
    const auto& label = type.CanBePlacedOnGeneratedLevel;
    PrototypeBuilder builder(std::string(label ? label->FriendlyName : mark->Symbol), type);
    for (const auto& [field, value] : mark->Fields) builder.UpdateFieldValue(field, value);

    // Only a type with a default generator value takes a number. For "*1-3p" the digits are "1-3"
    // and "p" is left for the next call; for a bare "*" the default is used. After other marks a
    // digit stays in the text and is refused as an unknown mark.
    if (const auto& number = type.DefaultGeneratorValue) {
        const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789-"));
        text.remove_prefix(digits.size());
        builder.UpdateFieldValue(std::string(number->Field),
                                 digits.empty() ? IntRange(number->Value) : ReadRange(digits));
    }
    return builder;
}

/// Empty when the editor is not what the mark stands for.
std::string WriteMark(const Mark& mark, Component& editor) {
    // The exact dynamic type is compared, so an editor derived from the mark's type does not
    // match.
    if (typeid(editor) != mark.Type) return {};

    const JsonView state = JsonView::Parse(WriteState(editor), "an editor");
    // Types are shared between marks: "P" and "E" are both a `SocketWithOvelin` and differ only in
    // these values.
    for (const auto& [field, value] : mark.Fields) {
        if (state.At(field).AsString() != value) return {};
    }
    const auto& number = EditorClass::Of(mark.Type).DefaultGeneratorValue;
    return number ? fmt::format("{}{}", mark.Symbol, state.At(number->Field).AsInt())
                  : std::string(mark.Symbol);
}

} // namespace

std::vector<PrototypeBuilder> ReadMarks(std::string_view text) {
    // Each call removes at least one symbol or throws, so the loop ends. Empty text gives no
    // builders.
    std::vector<PrototypeBuilder> builders;
    while (!text.empty()) builders.push_back(TakeMark(text));
    return builders;
}

std::string WriteMarks(const SceneObject& socket) {
    const std::vector<Component*> components = socket.GetComponents<Component>();
    std::string text;
    // The table is the outer loop, so the text does not depend on the order in which the
    // components of different marks sit on the object.
    for (const Mark& mark : AllMarks()) {
        for (Component* component : components) text += WriteMark(mark, *component);
    }
    return text;
}

int ReadNumber(std::string_view text) {
    constexpr int largest = 9999;
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be the number: "12a", " 3" and an empty text are refused, and so is
    // 10000.
    if (error != std::errc() || stop != end || number < 0 || number > largest)
        throw DataError(fmt::format("\"{}\" is no number from 0 to {}", text, largest));
    return number;
}

IntRange ReadRange(std::string_view text) {
    // The first dash splits the text, so "2-5" gives 2 and 5. "-5" fails on its empty left part
    // and "1-2-3" on its right part "2-3". The order of the two ends is not checked here.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return IntRange(ReadNumber(text));
    return {ReadNumber(text.substr(0, dash)), ReadNumber(text.substr(dash + 1))};
}

} // namespace ovelin::levels
