#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/json_codecs.h"

namespace ovelin::engine {

/// The names are stored in the preferences and name the language files.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

/// The member's name, such as "English".
std::string_view NameOf(SystemLanguage language);
/// The member of exactly this name.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

/// Lets a language be a field.
EnumNames NamesOf(SystemLanguage language);

/// The language of a locale such as "pt_BR.UTF-8", or of the first in a list such as "es:en".
SystemLanguage LanguageOfLocale(std::string_view locale);

} // namespace ovelin::engine
