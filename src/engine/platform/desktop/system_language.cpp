/*
 * Converts between languages, their names and locale codes through one constant table. A row's
 * index is the enumerator's value, so a lookup by language is plain indexing, and the searches by
 * name and by code share one helper that turns a position back into a language.
 */
#include "engine/platform/desktop/system_language.h"

#include <algorithm>
#include <array>

namespace ovelin::engine {
namespace {

struct Language {
    std::string_view Name;
    std::array<std::string_view, 4> Codes;
};

/// In the order of the enumeration.
constexpr auto Languages = std::to_array<Language>({
    {"Afrikaans", {"af"}},
    {"Arabic", {"ar"}},
    {"Basque", {"eu"}},
    {"Belarusian", {"be"}},
    {"Bulgarian", {"bg"}},
    {"Catalan", {"ca"}},
    {"Chinese", {"zh"}},
    {"Czech", {"cs"}},
    {"Danish", {"da"}},
    {"Dutch", {"nl"}},
    {"English", {"en"}},
    {"Estonian", {"et"}},
    {"Faroese", {"fo"}},
    {"Finnish", {"fi"}},
    {"French", {"fr"}},
    {"German", {"de"}},
    {"Greek", {"el"}},
    {"Hebrew", {"he"}},
    {"Hungarian", {"hu"}},
    {"Icelandic", {"is"}},
    {"Indonesian", {"id"}},
    {"Italian", {"it"}},
    {"Japanese", {"ja"}},
    {"Korean", {"ko"}},
    {"Latvian", {"lv"}},
    {"Lithuanian", {"lt"}},
    {"Norwegian", {"no", "nb", "nn"}},
    {"Polish", {"pl"}},
    {"Portuguese", {"pt"}},
    {"Romanian", {"ro"}},
    {"Russian", {"ru"}},
    {"SerboCroatian", {"sh", "sr", "hr", "bs"}},
    {"Slovak", {"sk"}},
    {"Slovenian", {"sl"}},
    {"Spanish", {"es"}},
    {"Swedish", {"sv"}},
    {"Thai", {"th"}},
    {"Turkish", {"tr"}},
    {"Ukrainian", {"uk"}},
    {"Vietnamese", {"vi"}},
    {"ChineseSimplified", {}},
    {"ChineseTraditional", {}},
    {"Unknown", {}},
});
// This catches a member added to only one of the two lists. It compares the counts, not the order,
// which must be kept by hand.
static_assert(Languages.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

template <class Predicate>
std::optional<SystemLanguage> FindLanguage(Predicate matches) {
    const auto* found = std::find_if(Languages.begin(), Languages.end(), matches);
    if (found == Languages.end()) return std::nullopt;
    return static_cast<SystemLanguage>(found - Languages.begin());
}

} // namespace

std::string_view NameOf(SystemLanguage language) {
    return Languages.at(static_cast<std::size_t>(language)).Name;
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    return FindLanguage([name](const Language& entry) { return entry.Name == name; });
}

EnumNames NamesOf(SystemLanguage /*language*/) {
    EnumNames names;
    // The size before each insertion is the row's index, and so the enumerator's value.
    for (const Language& entry : Languages) names.emplace_back(names.size(), entry.Name);
    return names;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Cuts off the encoding, the modifier and the rest of a list: "pt_BR.UTF-8" becomes "pt_BR",
    // and "es:en" becomes "es".
    locale = locale.substr(0, locale.find_first_of(".@:"));
    // For Chinese the region decides the script, so "zh_CN" is simplified. A bare "zh" passes on
    // to the table and gives `Chinese`.
    if (locale.starts_with("zh_")) {
        const bool isTraditional = locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO";
        return isTraditional ? SystemLanguage::ChineseTraditional
                             : SystemLanguage::ChineseSimplified;
    }
    const std::string_view language = locale.substr(0, locale.find('_'));
    // Unused code slots are empty views, so an empty language would match the first row,
    // Afrikaans.
    if (language.empty()) return SystemLanguage::Unknown;
    const auto hasCode = [language](const Language& entry) {
        return std::find(entry.Codes.begin(), entry.Codes.end(), language) != entry.Codes.end();
    };
    return FindLanguage(hasCode).value_or(SystemLanguage::Unknown);
}

} // namespace ovelin::engine
