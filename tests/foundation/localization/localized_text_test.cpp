/*
 * Checks how text components find their key, follow the language and work together with the
 * capitals component. Such a text looks up its content as a key once a service is present; texts
 * made earlier keep their raw content until they are invalidated. StartService runs one frame,
 * because the service loads its language then and not when it is added.
 */
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "engine/platform/preferences/preferences.h"
#include "foundation/foundation_components.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/localization/localized_text.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;
using enum SystemLanguage;

struct LocalizedTexts : testing::Test {
    LocalizedTexts() {
        RegisterFoundationComponents(Game->GetComponentRegistry());
        Game->Add<Preferences>();
        Game->Add<Device>();
    }

    LocalizationBehaviour& StartService() {
        auto& service = Game.Make("{}").AddComponent<LocalizationBehaviour>();
        Game.Step();
        return service;
    }

    LocalizedText& MakeText(std::string_view text) {
        // Doubled braces are literal in the format string. The text goes in unescaped, so a
        // backslash sequence in it is decoded by the JSON parser.
        const std::string json =
            fmt::format(R"({{"components": {{"LocalizedText": {{"Text": "{}"}}}}}})", text);
        return Game.Make(json).RequireComponent<LocalizedText>();
    }

    // The Danish name of the language is itself the name of a key, Share, which the rebinding test
    // depends on.
    TestWorld Game{
        TestWorld::Files{{"StreamingAssets/Danish.json", R"({"LanguageName": "Share"})"}}};
};

TEST_F(LocalizedTexts, FollowTheLanguageIfTheyNameAKey) {
    LocalizationBehaviour& service = StartService();
    // The space and the line break around the name must be ignored. The next text differs from the
    // key only in its first letter and stays plain, so case matters.
    const LocalizedText& bound = MakeText(R"( LanguageName\r\n)");
    const LocalizedText& plain = MakeText("languageName");
    // A destroyed text must no longer be reached by the change of language below.
    MakeText("Share").Object().DestroyNow();
    EXPECT_EQ(bound.GetText(), "English");

    Game.Step();
    service.ChangeLocalization(German);
    EXPECT_EQ(bound.GetText(), "Deutsch");
    EXPECT_EQ(plain.GetText(), "languageName");
}

TEST_F(LocalizedTexts, BindLateAndStayBoundWhenInvalidatedAgain) {
    LocalizedText& text = MakeText("LanguageName");
    LocalizationBehaviour& service = StartService();
    EXPECT_EQ(text.GetText(), "LanguageName");

    text.Invalidate();
    EXPECT_EQ(text.GetText(), "English");

    service.ChangeLocalization(Danish);
    // The text now reads Share, which is also a key. Invalidating must keep the original key, or
    // the change to German would not bring Deutsch.
    text.Invalidate();
    service.ChangeLocalization(German);
    EXPECT_EQ(text.GetText(), "Deutsch");
}

TEST_F(LocalizedTexts, AreCapitalisedOnceInAnyAlphabet) {
    LocalizationBehaviour& service = StartService();
    service.ChangeLocalization(Russian);
    const auto& text = Game.Make(R"({"components": {"LocalizedText": {"Text": "LanguageName"},
                                                    "MakeAllCapsBehaviour": {}}})")
                           .RequireComponent<Text>();
    Game.Step();
    EXPECT_EQ(text.GetText(), "РУССКИЙ");

    // The capitals were applied once, to the Russian text; what a later change of language brings
    // is shown as written.
    service.ChangeLocalization(French);
    Game.Step();
    EXPECT_EQ(text.GetText(), "Français");
}

} // namespace
} // namespace ovelin::test
