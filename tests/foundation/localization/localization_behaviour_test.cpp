/*
 * Follows the localization service from its first frame through later changes of language, with
 * attention to what is shown, what is stored and what is logged. Launch prepares the world, the
 * preferences and the device before the service has run a frame, so a test can still set the
 * stored and the device language. The shown language and the stored one are separate: a failed
 * load leaves them different.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/preferences/preferences.h"
#include "foundation/localization/localization_behaviour.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;
using enum SystemLanguage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A service that has not had its first frame, with some faulty language files beside the real
/// ones.
struct Launch {
    Launch() {
        Service.LocalizationChanged.AddListener([this](const auto&) { ++Changes; });
    }

    // Danish is valid but lacks most keys and has one unknown key, Dutch is cut off in the middle,
    // and Greek is empty. Korean has no file here.
    TestWorld Game{{
        {"StreamingAssets/Danish.json", R"({"LanguageName": "Dansk", "Extra": 1})"},
        {"StreamingAssets/Dutch.json", R"({"LanguageName": )"},
        {"StreamingAssets/Greek.json", ""},
    }};
    Preferences& Store = Game->Add<Preferences>();
    Device& Machine = Game->Add<Device>();
    LocalizationBehaviour& Service = Game.Make("{}").AddComponent<LocalizationBehaviour>();
    int Changes = 0;
};

// A stored name wins over the device language, and a failure of either leads to English. The
// stored value is left alone even if it is unknown or its file fails. A device language without a
// file, such as Korean, falls back silently, but the same name in the store logs an error.
TEST(Localization, StartsInTheStoredLanguageOrTheDevicesOrEnglish) {
    const struct {
        std::optional<std::string> Stored;
        SystemLanguage Device;
        SystemLanguage Shown;
        std::string StoredAfter;
        std::string Error;
    } cases[] = {
        {{}, German, German, "German", ""},
        {{}, Korean, English, "", ""},
        {{}, Dutch, English, "", "Dutch.json"},
        {"Russian", German, Russian, "Russian", ""},
        {"../Klingon", German, English, "../Klingon", "\"../Klingon\" is unknown"},
        {"Korean", German, English, "Korean", "/Assets/StreamingAssets/Korean.json"},
        {"Greek", German, English, "Greek", "Greek.json"},
        {"Dutch", German, English, "Dutch", "Dutch.json"},
    };
    for (const auto& [stored, device, shown, storedAfter, error] : cases) {
        SCOPED_TRACE(fmt::format("{} on {}", stored.value_or("nothing"), NameOf(device)));
        Launch launch;
        if (stored) launch.Store.SetString("Language", *stored);
        launch.Machine.Language = device;
        launch.Game.Step();

        EXPECT_TRUE(launch.Service.IsInitialized());
        EXPECT_EQ(launch.Service.Language(), shown);
        // Falling back to English still counts as one change, so listeners are not told about the
        // failed attempt.
        EXPECT_EQ(launch.Changes, 1);
        EXPECT_EQ(launch.Store.GetString("Language"), storedAfter);
        EXPECT_EQ(launch.Service.IsLanguageSelected(), !storedAfter.empty());
        if (error.empty()) continue;
        EXPECT_THAT(launch.Game.TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

TEST(Localization, AChangeBringsANewRecordAndAFailedOneKeepsTheOld) {
    Launch launch;
    launch.Game.Step();
    // This record is kept across the change to show that the service puts a new one in place
    // instead of overwriting the text that others may still be reading.
    const auto english = launch.Service.Localization();

    launch.Service.ChangeLocalization(German);
    EXPECT_EQ(launch.Service.Localization()->LanguageName, "Deutsch");
    EXPECT_EQ(english->LanguageName, "English");

    launch.Service.ChangeLocalization(Korean);
    EXPECT_THAT(launch.Game.TakeErrors(), ElementsAre(HasSubstr("Korean.json")));
    EXPECT_EQ(launch.Service.Language(), German);
    // The choice is stored although its file failed to load, so the next start tries Korean again.
    // The two changes counted below are the start and German.
    EXPECT_EQ(launch.Store.GetString("Language"), "Korean");
    EXPECT_EQ(launch.Changes, 2);
}

TEST(Localization, AnIncompleteFileIsUsedWithAWarning) {
    Launch launch;
    launch.Service.LoadLocalization(Danish);

    EXPECT_EQ(launch.Service.Localization()->LanguageName, "Dansk");
    EXPECT_THAT(launch.Service.Localization()->Share, IsEmpty());
    EXPECT_THAT(
        launch.Game.TakeWarnings(),
        ElementsAre(testing::StartsWith("LOCALIZATION IS BROKEN \r\n"
                                        "Localization for parameter MainMenu_Start is not set\n")));
    // Loading a language directly does not store it as the player's choice.
    EXPECT_FALSE(launch.Service.IsLanguageSelected());
}

} // namespace
} // namespace ovelin::test
