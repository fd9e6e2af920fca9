/*
 * Checks the language files themselves: their keys, their characters and their placeholders. Each
 * test runs once per language in the list at the end and loads the file through the same request
 * that the game offers. The keys come from OvelinLocalization, whose table pairs each key with a
 * pointer to the member that holds its text.
 */
#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/ui/text/typeface.h"
#include "foundation/localization/localizations.h"
#include "foundation/localization/ovelin_localization.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;
using enum SystemLanguage;

struct LanguageFile : testing::TestWithParam<SystemLanguage> {
    OvelinLocalization Load(SystemLanguage language) {
        // The response is shared with the request, which fills it while the world runs it to its
        // end. The record is returned by value and so outlives the response.
        const auto response = std::make_shared<Localizations::LocalizationResponse>();
        Game.Run(Localizations::RequestLocalization(language, *response));
        return *response->Localization;
    }

    TestWorld Game;
};

TEST_P(LanguageFile, HasEveryKeyAndNoOther) {
    Load(GetParam());
    // Loading warns about keys that the file lacks; the loop below looks for the opposite, keys in
    // the file that no field takes.
    EXPECT_THAT(Game.TakeWarnings(), testing::IsEmpty());

    const auto json = JsonView::Parse(ReadFile(Localizations::GetPathToFile(GetParam())), "file");
    for (const auto& [key, text] : json.Members()) {
        EXPECT_TRUE(OvelinLocalization::FindField(key)) << key << " is not in text_keys.inc";
    }
}

TEST_P(LanguageFile, UsesOnlyCharactersThatTheFontHas) {
    const OvelinLocalization texts = Load(GetParam());
    const Typeface& typeface = Typeface::Of(*Game);
    for (const auto& [key, text] : OvelinLocalization::Keys()) {
        for (const char32_t character : DecodeUtf8(texts.*text)) {
            // A line break needs no glyph, so it is exempt from the lookup.
            EXPECT_TRUE(character == '\n' || typeface.HasCharacter(character))
                << key << ": " << EncodeUtf8({&character, 1});
        }
    }
}

TEST_P(LanguageFile, HasPlaceholdersWhereEnglishHas) {
    const OvelinLocalization texts = Load(GetParam());
    const OvelinLocalization english = Load(English);
    const auto hasPlaceholder = [](const std::string& text) {
        return text.find("{0}") != std::string::npos;
    };
    for (const auto& [key, text] : OvelinLocalization::Keys()) {
        EXPECT_EQ(hasPlaceholder(texts.*text), hasPlaceholder(english.*text)) << key;
    }
}

// A language that is not listed here is not checked. The names become part of the test names,
// which googletest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFile,
                         testing::Values(English, Russian, German, Spanish, French),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

} // namespace
} // namespace ovelin::test
