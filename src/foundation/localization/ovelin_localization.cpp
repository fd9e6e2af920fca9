/*
 * Expands the key list into one table of spellings and member pointers, which lookup, enumeration
 * and serialization all share. A key added to text_keys.inc thus reaches all three without further
 * code.
 */
#include "foundation/localization/ovelin_localization.h"

#include <algorithm>

#include "engine/assets/json_codecs.h"

namespace ovelin::foundation {
namespace {

constexpr OvelinLocalization::Key AllKeys[] = {
#define OVELIN_TEXT(key) {#key, &OvelinLocalization::key},
#include "foundation/localization/text_keys.inc"
#undef OVELIN_TEXT
};

} // namespace

std::span<const OvelinLocalization::Key> OvelinLocalization::Keys() {
    return AllKeys;
}

OvelinLocalization::Field OvelinLocalization::FindField(std::string_view key) {
    // Searches linearly and compares whole names, case included.
    const Key* found = std::ranges::find(AllKeys, key, &Key::Name);
    return found == std::end(AllKeys) ? nullptr : found->Text;
}

void OvelinLocalization::Fields(FieldList& fields) {
    for (const auto& [name, text] : AllKeys) fields.Add(name, this->*text);
}

} // namespace ovelin::foundation
