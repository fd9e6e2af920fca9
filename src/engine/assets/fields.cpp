/*
 * Matches the members of a JSON object to the listed fields by name and hands each to its type's
 * codec. Writing follows the order in which the fields were added.
 */
#include "engine/assets/fields.h"

#include <algorithm>

#include <fmt/core.h>

namespace ovelin::engine {

void FieldList::Read(const JsonView& json, const JsonContext& context) const {
    for (const auto& [key, value] : json.Members()) {
        const auto field = std::ranges::find(_fields, key, &Field::Name);
        // If a value fails here, the fields read before it keep their new values.
        if (field != _fields.end()) field->Read(value, field->Value, context);
        else if (!context.IsStoredData) value.Fail(fmt::format("unknown field \"{}\"", key));
    }
}

void FieldList::Write(JsonWriter& writer, const JsonContext& context) const {
    writer.BeginObject();
    for (const Field& field : _fields) field.Write(writer.Key(field.Name), field.Value, context);
    writer.EndObject();
}

} // namespace ovelin::engine
