/*
 * Checks how the device's language is derived from the locale variables of the environment, and
 * how language names are turned into text and back.
 */
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "support/scoped_variable.h"

namespace ovelin::test {
namespace {

TEST(Device, SpeaksTheLanguageThatTheLocaleGivesToMessages) {
    // LC_ALL beats LC_MESSAGES, which beats LANG, and an empty variable counts as unset. The first
    // entry of LANGUAGE beats LANG. Encoding and modifier are ignored, while the country matters
    // for Chinese: TW means traditional, CN simplified.
    const struct {
        const char* Lang;
        const char* Messages;
        const char* All;
        const char* Priorities;
        SystemLanguage Expected;
    } cases[] = {
        {"ru_RU.UTF-8", "", "", "", SystemLanguage::Russian},
        {"de_DE@euro", "", "", "", SystemLanguage::German},
        {"nb_NO", "", "", "", SystemLanguage::Norwegian},
        {"zh_TW.UTF-8", "", "", "", SystemLanguage::ChineseTraditional},
        {"zh_CN.UTF-8", "", "", "", SystemLanguage::ChineseSimplified},
        {"en_US.UTF-8", "fr_FR.UTF-8", "", "", SystemLanguage::French},
        {"en_US.UTF-8", "fr_FR.UTF-8", "vi_VN", "", SystemLanguage::Vietnamese},
        {"en_US.UTF-8", "", "", "es:en", SystemLanguage::Spanish},
        {"C.UTF-8", "", "", "", SystemLanguage::Unknown},
        {"", "", "", "", SystemLanguage::Unknown},
    };
    for (const auto& [lang, messages, all, priorities, expected] : cases) {
        // Sets all four, even to nothing, so that the locale of the machine running the tests
        // cannot leak in. They hold until the end of this round.
        const ScopedVariable locale[] = {
            {"LANG", lang}, {"LC_MESSAGES", messages}, {"LC_ALL", all}, {"LANGUAGE", priorities}};
        EXPECT_EQ(Device::Detect("test").Language, expected) << lang;
    }
}

TEST(SystemLanguage, IsReadBackFromItsExactName) {
    EXPECT_EQ(NameOf(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(ParseSystemLanguage("English"), SystemLanguage::English);
    EXPECT_EQ(ParseSystemLanguage("english"), std::nullopt);
}

} // namespace
} // namespace ovelin::test
