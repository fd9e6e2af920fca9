/*
 * Parses a JSON text once into a shared document and hands out light views that point at nodes
 * inside it. Items, Members and Find make further views that share ownership of the document, so a
 * node's address holds as long as some view of that document lives. The As methods check the type
 * through Expect before they read. A mismatch ends in Fail, which searches the tree from the root
 * for the view's own node to name its place.
 */
#include "engine/assets/json_view.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace ovelin::engine {
namespace {

using Json = nlohmann::ordered_json;

/// Readers recurse, so unbounded nesting would overflow the stack.
constexpr int MaxDepth = 96;

const Json& Node(const void* node) {
    return *static_cast<const Json*>(node);
}

// Runs before the parser: 96 brackets open at once pass, and the 97th ends the loop and gives
// true. Unbalanced text is left for the parser to reject.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        // Brackets inside strings do not count. There a backslash skips the character after it, so
        // an escaped quote does not end the string.
        if (c == '"') isInString = !isInString;
        else if (isInString) i += c == '\\' ? 1 : 0;
        else if (c == '[' || c == '{') ++depth;
        else if (c == ']' || c == '}') --depth;
    }
    return depth > MaxDepth;
}

/// The steps from `from` down to `target`. Places are only worked out for an error.
std::optional<std::string> FindPlace(const Json& from, const Json& target) {
    // Compares addresses, not values, so an equal value elsewhere is not taken for the target. An
    // empty string means found here; nullopt means not in this branch.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = FindPlace(item.value(), target)) {
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

} // namespace

struct JsonView::Document {
    std::string Source;
    Json Root;
};

JsonView::JsonView(std::shared_ptr<const Document> document, const void* node)
    : _document(std::move(document)), _node(node) {}

JsonView JsonView::Parse(std::string_view text, std::string source) {
    if (IsNestedTooDeeply(text)) throw DataError(source + ": nested too deeply");

    const auto document = std::make_shared<Document>();
    try {
        document->Root = Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed error code. If there is no space, npos + 1 wraps to 0 and
        // the whole message is kept.
        const auto afterErrorCode = message.find(' ') + 1;
        throw DataError(fmt::format("{}: {}", source, message.substr(afterErrorCode)));
    }
    document->Source = std::move(source);
    return {document, &document->Root};
}

bool JsonView::IsNull() const {
    return Node(_node).is_null();
}

bool JsonView::IsBool() const {
    return Node(_node).is_boolean();
}

bool JsonView::IsNumber() const {
    return Node(_node).is_number();
}

bool JsonView::IsString() const {
    return Node(_node).is_string();
}

bool JsonView::IsArray() const {
    return Node(_node).is_array();
}

bool JsonView::IsObject() const {
    return Node(_node).is_object();
}

bool JsonView::AsBool() const {
    Expect(IsBool(), "true or false");
    return Node(_node).get<bool>();
}

std::int64_t JsonView::AsInteger(std::int64_t min, std::int64_t max) const {
    const Json& node = Node(_node);
    Expect(node.is_number_integer(), "a whole number");
    const auto value = node.get<std::int64_t>();
    // Whole numbers above the signed 64-bit maximum are stored unsigned and turn negative here:
    // 18446744073709551615 reads as -1, which a range that includes -1 would let through.
    const bool hasWrapped = node.is_number_unsigned() && value < 0;
    if (hasWrapped || value < min || value > max) {
        Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return value;
}

int JsonView::AsInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(AsInteger(Limits::min(), Limits::max()));
}

float JsonView::AsFloat() const {
    const double value = AsDouble();
    // Checked as a double, before narrowing: 1e39 fits a double but not a float, and casting it
    // would be undefined.
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return static_cast<float>(value);
}

double JsonView::AsDouble() const {
    Expect(IsNumber(), "a number");
    return Node(_node).get<double>();
}

// The reference points into the document, so it must not outlive the last view of it.
const std::string& JsonView::AsString() const {
    Expect(IsString(), "a string");
    return Node(_node).get_ref<const std::string&>();
}

std::vector<JsonView> JsonView::Items() const {
    Expect(IsArray(), "an array");
    std::vector<JsonView> items;
    items.reserve(Node(_node).size());
    for (const Json& item : Node(_node)) items.push_back({_document, &item});
    return items;
}

// The count is checked before anything is written, but elements are converted one by one, so a bad
// third element leaves the first two replaced. Slots past the array's end keep what the caller put
// there, which lets callers preset defaults.
void JsonView::ReadFloats(std::span<float> numbers, std::size_t required) const {
    const auto items = Items();
    if (items.size() < required || items.size() > numbers.size()) {
        Fail(required == numbers.size()
                 ? fmt::format("expected {} numbers", required)
                 : fmt::format("expected {} to {} numbers", required, numbers.size()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) numbers[i] = items[i].AsFloat();
}

std::vector<std::pair<std::string_view, JsonView>> JsonView::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string_view, JsonView>> members;
    for (const auto& [key, value] : Node(_node).get_ref<const Json::object_t&>()) {
        members.emplace_back(key, JsonView(_document, &value));
    }
    return members;
}

std::optional<JsonView> JsonView::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto found = Node(_node).find(key);
    // A member that is present but null is still found; its view answers true to IsNull.
    if (found == Node(_node).end()) return std::nullopt;
    return JsonView(_document, &*found);
}

JsonView JsonView::At(std::string_view key) const {
    auto found = Find(key);
    // Reported at the object, since a missing member has no node. Fail does not return, so `found`
    // holds a value below.
    if (!found) Fail(fmt::format("\"{}\" is missing", key));
    return std::move(*found);
}

void JsonView::Fail(std::string_view problem) const {
    std::string place = FindPlace(_document->Root, Node(_node)).value_or("");
    if (place.starts_with('.')) place.erase(0, 1);
    if (!place.empty()) place += ": ";
    throw DataError(fmt::format("{}: {}{}", _document->Source, place, problem));
}

void JsonView::Expect(bool isExpected, std::string_view what) const {
    if (!isExpected) Fail(fmt::format("expected {}, found {}", what, Node(_node).type_name()));
}

} // namespace ovelin::engine
