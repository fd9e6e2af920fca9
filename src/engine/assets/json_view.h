#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// A value inside a parsed JSON text, which it keeps alive. Asking for what the value is not
/// throws a `DataError` that names the source and the place in it.
class JsonView {
public:
    /// `source` names the text in errors: a file's path, or "the stored campaign".
    static JsonView Parse(std::string_view text, std::string source);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// The elements of an array.
    std::vector<JsonView> Items() const;
    /// Fills `numbers` from an array of at least `required` numbers, and at most as many as fit.
    void ReadFloats(std::span<float> numbers, std::size_t required) const;

    /// The members of an object, in the order they were written.
    std::vector<std::pair<std::string_view, JsonView>> Members() const;
    std::optional<JsonView> Find(std::string_view key) const;
    JsonView At(std::string_view key) const;

    /// Throws a `DataError` such as "Level1.scene: objects[2].position: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonView(std::shared_ptr<const Document> document, const void* node);
    void Expect(bool isExpected, std::string_view what) const;

    std::shared_ptr<const Document> _document;
    // Untyped, to keep the parser's headers out of every other file.
    const void* _node;
};

} // namespace ovelin::engine
