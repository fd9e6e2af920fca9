#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"

namespace ovelin::foundation {

/// Every text of the game in one language, with a field for each key of text_keys.inc.
struct OvelinLocalization {
    using Field = std::string OvelinLocalization::*;

    struct Key {
        std::string_view Name;
        Field Text;
    };

    static std::span<const Key> Keys();
    /// Null when no key is spelt exactly so.
    static Field FindField(std::string_view key);

    void Fields(FieldList& fields);

#define OVELIN_TEXT(key) std::string key;
#include "foundation/localization/text_keys.inc"
#undef OVELIN_TEXT
};

/// Picks a text out of the record that is current when it is shown. A field, such as
/// `&OvelinLocalization::Share`, is one.
using TextSelector = std::function<std::string(const OvelinLocalization&)>;

} // namespace ovelin::foundation
