/*
 * Turns an object into an envelope of its type name, its plain fields and its nested objects, and
 * back. The plain fields are a JSON text held as a string, and each nested object is a string with
 * an envelope of its own, so both directions recurse through the factory, one depth further each
 * time. The class-specific work lies behind `_inspect` and `_build`, which list the fields and
 * hand them to a callback.
 */
#include "foundation/serialization/typed_json_serializer.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "foundation/serialization/static_serializers_factory.h"

namespace ovelin::foundation {
namespace {

constexpr std::string_view TypeNameKey = "TypeName";
constexpr std::string_view DataKey = "Data";
constexpr std::string_view NestedKey = "NonPrimitiveFieldsData";

constexpr JsonContext Stored{.IsStoredData = true};

void RequireDepth(int depth) {
    // Depths 0 to 7 pass, so eight envelopes may lie within each other and a ninth throws. This
    // bounds the recursion whatever the text holds.
    if (depth >= TypedJsonSerializer::MaxDepth) throw DataError("typed JSON: nested too deeply");
}

} // namespace

TypedObject TypedJsonSerializer::Deserialize(std::string_view text, int depth) {
    // Comes before the depth check, so an absent object is accepted even just below the deepest
    // envelope.
    if (text.empty()) return {};
    RequireDepth(depth);

    const JsonView envelope = JsonView::Parse(text, "typed JSON");
    const JsonView name = envelope.At(TypeNameKey);
    const auto* serializer = StaticSerializersFactory::Current().Find(name.AsString());
    // Cut short, since the name may be anything that a stranger sends.
    if (!serializer) name.Fail(fmt::format("unknown type \"{:.120}\"", name.AsString()));
    return serializer->DeserializeInitialObject(envelope.At(DataKey).AsString(),
                                                envelope.At(NestedKey), depth);
}

std::string TypedJsonSerializer::Serialize(const TypedObject& object, int depth) const {
    // `_inspect` casts the bare address to its class unchecked, so this comparison has to come
    // first. It also turns away an empty object, whose type is `void`.
    if (object.Type() != *_objectType) throw InvalidCastError("The object is not a " + _typeName);
    RequireDepth(depth);

    JsonWriter envelope;
    _inspect(object.Address(), [&](const FieldList& plain, const NestedFieldList& nested) {
        JsonWriter data;
        plain.Write(data, Stored);

        envelope.BeginObject();
        envelope.Key(TypeNameKey).String(_typeName);
        envelope.Key(DataKey).String(data.Text());
        WriteNested(envelope.Key(NestedKey), nested, depth + 1);
        envelope.EndObject();
    });
    return envelope.Text();
}

TypedObject TypedJsonSerializer::DeserializeInitialObject(std::string_view data,
                                                          const JsonView& nestedTexts,
                                                          int depth) const {
    const auto read = [&](const FieldList& plain, const NestedFieldList& nested) {
        plain.Read(JsonView::Parse(data, _typeName), Stored);
        ReadNested(nestedTexts, nested, depth + 1);
    };
    return {_build(read), *_objectType};
}

const void* TypedJsonSerializer::FindInterface(const void* object,
                                               const std::type_info& interface) const {
    // Finds only the interfaces named at registration. The stored function adjusts the address,
    // since a base need not lie at the start of the object.
    const auto cast = _casts.find(interface);
    return cast == _casts.end() ? nullptr : cast->second(object);
}

void TypedJsonSerializer::WriteNested(JsonWriter& writer, const NestedFieldList& fields,
                                      int depth) {
    const auto& factory = StaticSerializersFactory::Current();
    const auto write = [&](const TypedObject& value) {
        // A null still takes its place as an empty text, because reading matches by position: two
        // fields with the first null give an empty text, then an envelope.
        writer.String(value ? factory.GetSerializer(value).Serialize(value, depth) : "");
    };
    writer.BeginArray();
    for (const auto& field : fields._fields) write(field.Value);
    for (const TypedObject& element : fields._elements) write(element);
    writer.EndArray();
}

void TypedJsonSerializer::ReadNested(const JsonView& texts, const NestedFieldList& fields,
                                     int depth) {
    const std::size_t required = fields._fields.size();
    // A record with nothing nested never looks into the array.
    if (required == 0 && !fields._append) return;

    const std::vector<JsonView> items = texts.Items();
    if (items.size() < required) texts.Fail(fmt::format("expected {} nested texts", required));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With two fields and three texts, the third goes to `_append`, or is skipped unparsed if
        // there is none. One text for two fields has already failed above.
        const auto& assign = i < required ? fields._fields[i].Assign : fields._append;
        if (assign) assign(Deserialize(items[i].AsString(), depth));
    }
}

} // namespace ovelin::foundation
