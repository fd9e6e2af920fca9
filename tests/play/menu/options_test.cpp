/*
 * Goes through the options, sharing, links and achievements of the main menu by tapping, and
 * checks what the player sees along with what reaches the system. Services that would leave the
 * game are replaced through the settings, with one that records addresses and one that fails. The
 * last test walks through the menus in each listed language and inspects the texts on show after
 * every tap.
 */
#include <gmock/gmock.h>

#include "engine/container/injected.h"
#include "engine/platform/desktop/address_opener.h"
#include "engine/platform/desktop/clipboard.h"
#include "engine/platform/desktop/games_service.h"
#include "engine/render/meshes/particle_system.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "play/menu/menu_game.h"
#include "support/scoped_variable.h"

namespace ovelin::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST(Options, SwitchSoundsMusicAndTheLanguage) {
    MenuGame game;
    const auto sounds = game.Resolve<foundation::OvelinSounds>();
    // The drifting notes belong to the music, so they have to stop when it is muted and start
    // again with it, whatever the sounds do.
    const auto& notes = game.Find("Notes")->RequireComponent<ParticleSystem>();
    game.TapButton("Settings");
    game.TapButton("Music");
    EXPECT_TRUE(sounds->IsMusicMuted());
    EXPECT_FALSE(sounds->IsSoundsMuted());
    EXPECT_FALSE(notes.IsPlaying());
    game.TapButton("Music");
    game.TapButton("Sounds");
    EXPECT_TRUE(sounds->IsSoundsMuted());
    EXPECT_TRUE(notes.IsPlaying());

    game.TapButton("Language");
    game.TapButton("German");
    game.Tap({5, 5});
    game.StepSeconds(1);
    EXPECT_FALSE(game.CanTap("German")) << "a tap beside the panel closes it";
    EXPECT_THAT(game.ShownTexts(), Contains("Optionen"));
    EXPECT_EQ(game.Find("Language/Icon")->RequireComponent<Image>().Picture->Name(), "FlagGerman");

    // The tap closed the language panel alone. The options are still open and cover the start
    // button until they are closed as well.
    EXPECT_FALSE(game.CanTap("Start"));
    game.TapButton("Close");
    game.StepSeconds(0.5f);
    EXPECT_TRUE(game.CanTap("Start"));
}

TEST(Options, ShareThroughTheClipboardAndRateInTheStore) {
    // Keeps the address instead of handing it to a program, so the test can read it without
    // anything being opened.
    struct RecordingOpener final : IAddressOpener {
        void Open(const std::string& address) override { Opened = address; }
        std::string Opened;
    };
    const auto opener = std::make_shared<RecordingOpener>();
    MenuGame game({.Replace = [&](auto& builder) {
        // The builder's type is deduced here, so the word template is needed for the angle
        // brackets to be read as a template argument.
        builder.template RegisterInstance<IAddressOpener>(opener);
    }});

    game.TapButton("Share");
    EXPECT_THAT(
        ClipboardText(),
        testing::EndsWith("it! https://store.example/store/apps/details?id=example.ovelin"));
    EXPECT_THAT(game.ShownTexts(), Contains("Copied to the clipboard"));
    // The message has to go away by itself within three seconds.
    game.StepSeconds(3);
    EXPECT_THAT(game.ShownTexts(), Not(Contains("Copied to the clipboard")));

    game.TapButton("Settings");
    game.TapButton("Rate");
    EXPECT_EQ(opener->Opened, "market://details?id=example.ovelin");
}

TEST(Links, ThatTheDesktopCannotOpenAreLogged) {
    MenuGame game;
    SceneObject& link = game.Make(
        R"({"components": {"Button": {}, "OpenLinkOnClick": {"Url": "https://ovelin.example"}}})");
    // The object is made after the scene was loaded, so its components are given their services by
    // hand before they are used.
    link.RequireComponent<IInjected>().InjectFrom(*game.Resolve<Scope>());
    game.Step();

    // This has to be in place before the click, which is when a program for the address is looked
    // for. The former value returns at the end of the test.
    const ScopedVariable noPrograms("PATH", "");
    link.RequireComponent<Button>().OnPointerClick();
    EXPECT_THAT(game.TakeWarnings(),
                Contains(testing::StartsWith("https://ovelin.example cannot be opened")));
}

TEST(Options, ShowTheAchievementsWithTheirProgress) {
    MenuGame game;
    // All 19 normal levels and one of the five hard ones, which gives the "1/5" counted below.
    game.Complete(1, 20);
    game.TapButton("Settings");
    game.TapButton("Panel/Achievements");
    game.StepSeconds(0.5f);
    EXPECT_EQ(game.Find("View/List")->Children().size(), 9);
    EXPECT_THAT(game.ShownTexts(), IsSupersetOf({"First Division", "Undo 50 moves.", "0/50"}));
    // One of the two is the menu's own count of hard levels, still there behind the list, and the
    // other is an achievement's progress.
    EXPECT_EQ(std::ranges::count(game.ShownTexts(), "1/5"), 2) << "in the menu and here";
}

TEST(Options, OfferNoAchievementsWhenTheGamesServiceIsBroken) {
    struct BrokenService final : IGamesService {
        // The error is thrown while the game starts. It has to end up in the log and not stop the
        // menu from loading.
        void Authenticate(Answer /*answer*/) override { throw std::runtime_error("no service"); }
        void LoadAchievements(AchievementsAnswer /*answer*/) override {}
        void ReportProgress(const std::string& /*id*/, double /*percent*/,
                            Answer /*answer*/) override {}
        void ShowAchievements() override {}
    };
    MenuGame game({.Replace = [](ContainerBuilder& builder) {
        builder.Register<BrokenService, IGamesService>();
    }});
    EXPECT_THAT(game.TakeErrors(), Contains("no service"));

    game.TapButton("Settings");
    game.StepSeconds(0.5f);
    // The credits button proves that the options are open, so the achievements are missing because
    // they are not offered.
    EXPECT_TRUE(game.CanTap("Panel/Credits"));
    EXPECT_FALSE(game.CanTap("Panel/Achievements"));
}

TEST(Menus, FitTheirTextsInEveryLanguage) {
    for (const char* language : {"English", "German", "Spanish", "French", "Russian"}) {
        MenuGame game({.Size = {640, 480}, .Language = language});
        game.Complete(1, 24);
        // The order is a path through the menus: each "Close" leaves the panel opened before it,
        // so that the next button can be reached.
        for (const char* button : {"Share", "Settings", "Panel/Credits", "Close",
                                   "Panel/Achievements", "Close", "Language"}) {
            game.TapButton(button);
            game.StepSeconds(0.5f);
            // All texts found in the scenes are checked after each tap, so those of the menu
            // behind a panel are covered as well.
            for (Text* text : game->GetScenes().FindComponents<Text>()) {
                EXPECT_FALSE(text->Overflows()) << text->GetText();
                EXPECT_TRUE(text->MissingCharacters().empty()) << text->GetText();
                EXPECT_THAT(text->GetText(), Not(testing::HasSubstr("_"))) << "a key is shown";
            }
        }
    }
}

} // namespace
} // namespace ovelin::test
