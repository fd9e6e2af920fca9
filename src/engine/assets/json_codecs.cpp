/*
 * Converts enumerators as plain integers, so one implementation serves the codec templates of
 * every enumeration.
 */
#include "engine/assets/json_codecs.h"

#include <algorithm>

namespace ovelin::engine::detail {

int ReadEnum(const JsonView& json, const EnumNames& names) {
    // Whatever is not a number is read as a string.
    const auto found = json.IsNumber() ? std::ranges::find(names, json.AsInt(), &EnumName::Value)
                                       : std::ranges::find(names, json.AsString(), &EnumName::Name);
    if (found != names.end()) return found->Value;

    std::string choices;
    for (const EnumName& name : names)
        choices.append(choices.empty() ? "" : ", ").append(name.Name);
    json.Fail("expected one of " + choices);
}

void WriteEnum(JsonWriter& writer, int value, const EnumNames& names, const JsonContext& context) {
    const auto found = std::ranges::find(names, value, &EnumName::Value);
    // A value without a name is written as its number even in authored data, though ReadEnum would
    // refuse it. Of two names for one value, the first is written.
    if (context.IsStoredData || found == names.end()) writer.Integer(value);
    else writer.String(found->Name);
}

} // namespace ovelin::engine::detail
