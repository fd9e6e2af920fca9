/*
 * Checks how games find each other through the master server, by PIN or by public search, and what
 * the player sees when that fails. Two tests use a single RunningGame with no usable master
 * server; the others use Friends, whose games share a simulated network. The limits given to the
 * waits are part of the checks, since they state how soon a meeting or a failure has to come.
 * Functions that take no game, such as SelfPlayer::Load, depend on which world was made current
 * last.
 */
#include <gmock/gmock.h>

#include "campaign/stored_text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "foundation/localization/localization_behaviour.h"
#include "multiplayer/connection/master_server.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby/self_player.h"
#include "play/multiplayer/friends.h"

namespace ovelin::test {

namespace {

using namespace multiplayer;
using foundation::LocalizationBehaviour;
using testing::Contains;
using testing::HasSubstr;

// Friend::Shows compares whole texts, so these must match the English texts on the screen to the
// letter.
constexpr const char* Failure = "Could not reach that game. Check the PIN, or try again.";
constexpr const char* NoPublicGames = "No public games yet. Still looking…";

TEST(Meeting, IsNotOfferedWithoutAMasterServer) {
    RunningGame game;
    game.FinishLoading();
    // Shows that the menu is up, so that the missing "Multiplayer" button is not just a menu that
    // has yet to appear.
    EXPECT_TRUE(game.CanTap("Share"));
    EXPECT_FALSE(game.CanTap("Multiplayer"));
    EXPECT_FALSE(game.Resolve<Peer>()->IsActive());
}

TEST(Meeting, StopsAtTheFirstScreenWhenTheServerIsNotFound) {
    // A name with an empty label is refused before any name server is asked.
    const auto unknown =
        std::make_shared<MasterServerSettings>(MasterServerSettings{ServerAddress{"no..where", 1}});
    RunningGame game(
        {.Replace = [&](ContainerBuilder& builder) { builder.RegisterInstance(unknown); }});
    game.FinishLoading();
    game.TapButton("Multiplayer");
    // The same button can be tapped before the attempt and after it has failed. The loop therefore
    // also waits for the label "Try again", which appears only after a failure.
    game.TapButton("TryAgain");
    // The lookup runs on real time.
    while (!game.CanTap("TryAgain") || std::ranges::count(game.ShownTexts(), "Try again") == 0)
        game.Step();

    EXPECT_THAT(game.ShownTexts(), Contains("No connection to the server"));
    game.TapButton("Back");
    // This button belongs to the main menu, so the tap shows that Back led there.
    game.TapButton("Settings");
}

TEST(Meeting, ByPinCarriesTheNameThatWasTypedAndStoresIt) {
    Friends friends(2);
    friends[0]->Get<Device>().Name = "a-machine-with-a-very-long-name";
    // Creates the player from the long device name and makes Ann's world current, which the next
    // line reads. Creating the player alone must not store anything.
    friends[0].Get<SelfPlayer>();
    EXPECT_FALSE(campaign::Store().HasKey(SelfPlayer::Key));
    friends.GoOnline(friends[0], "Private");
    // The steps of GoOnline are spelled out because the name has to be typed before "Private" is
    // pressed.
    for (const char* button : {"Multiplayer", "TryAgain", "Name"}) friends.Tap(friends[1], button);
    // The typed letters are added to the name already in the field, so "Bob" becomes "Bobby".
    friends[1].Type("by");
    friends.Tap(friends[1], "Private");
    friends.EnterPin(friends[1], friends[0].Pin());

    friends.AwaitText(friends[0], "Bobby");
    EXPECT_TRUE(friends[0].Shows(friends[0].Pin()));
    EXPECT_FALSE(friends[0].Get<Peer>()->Client());
    EXPECT_FALSE(friends[1].Get<Peer>()->Host());
    // The Get on friends[1] just above made Bob's world the current one, so this reads what his
    // game has stored.
    EXPECT_EQ(SelfPlayer::Load()->Name, "Bobby");
}

TEST(Meeting, ByEachOthersPinLetsTheLargerOneHost) {
    Friends friends(2);
    for (Friend* game : friends.Running()) friends.GoOnline(*game, "Private");
    friends.EnterPin(friends[0], friends[1].Pin());
    friends.EnterPin(friends[1], friends[0].Pin());
    friends.AwaitAll(&Friend::IsInLobby, 5);

    // The host is whoever has the larger PIN, compared as text. The second expectation makes sure
    // that exactly one of them hosts.
    EXPECT_EQ(friends[0].Get<Peer>()->IsHost(), friends[0].Pin() > friends[1].Pin());
    EXPECT_NE(friends[0].Get<Peer>()->IsHost(), friends[1].Get<Peer>()->IsHost());
}

TEST(Meeting, FailsForTheOwnPinAndStillWelcomesAFriend) {
    Friends friends(2);
    friends.GoOnline(friends[0], "Private");
    // Three digits are not yet a PIN, so three seconds later there is still no failure. The
    // remaining digits typed below complete it and start the attempt.
    friends.EnterPin(friends[0], friends[0].Pin().substr(0, 3));
    friends.StepSeconds(3);
    EXPECT_FALSE(friends[0].Shows(Failure));
    friends[0].Type(friends[0].Pin().substr(3));
    // The field is closed while the attempt runs and opens again with the failure.
    EXPECT_FALSE(friends[0].CanTap("FriendsPin"));
    friends.AwaitText(friends[0], Failure, 3);
    EXPECT_TRUE(friends[0].CanTap("FriendsPin"));

    // The failed attempt must not have ended Ann's own registration: Bob can still reach her by
    // her PIN.
    friends.GoOnline(friends[1], "Private");
    friends.EnterPin(friends[1], friends[0].Pin());
    friends.AwaitAll(&Friend::IsInLobby);
}

TEST(Meeting, InPublicTakesLatecomersButNoPrivateGame) {
    Friends friends(4);
    // Dan is online before the public games start looking, so they would have every chance to find
    // him by mistake.
    friends.GoOnline(friends[3], "Private");
    friends.GoOnline(friends[0], "Public");
    friends.GoOnline(friends[1], "Public");
    friends.StepUntil([&] { return friends[0].Shows("Bob") && friends[1].Shows("Ann"); });
    EXPECT_FALSE(friends[0].Shows("Your PIN") || friends[1].Shows("Your PIN"));

    // Cat comes when a lobby already exists and has to land in that one, which is why she must see
    // both names.
    friends.GoOnline(friends[2], "Public");
    friends.StepUntil([&] { return friends[2].Shows("Ann") && friends[2].Shows("Bob"); });
    EXPECT_FALSE(friends[3].IsInLobby());
}

TEST(Meeting, InPublicLetsTheLargerHashHostWhenBothTryAtOnce) {
    Friends friends(2);
    for (Friend* game : friends.Running()) friends.GoOnline(*game, "Public");
    // Each is brought to the point of joining while the other stands still.
    for (const std::size_t i : {0U, 1U}) {
        friends[i].IsFrozen = false;
        friends[1 - i].IsFrozen = true;
        // Friend's log sink turns the progress of the public search into warnings, so the first
        // warning means that this game has settled how to join. After both passes each game has
        // decided without having seen the other do so.
        friends.StepUntil([&] { return !friends[i].TakeWarnings().empty(); });
    }
    friends[0].IsFrozen = false;
    friends.AwaitAll(&Friend::IsInLobby);

    using PeerExtensions::HashOfPeerId;
    // The rule is checked against the ids, because which of the two is larger differs with the ids
    // the games were given.
    EXPECT_EQ(friends[0].Get<Peer>()->IsHost(),
              HashOfPeerId(friends[0].Id()) > HashOfPeerId(friends[1].Id()));
    EXPECT_NE(friends[0].Get<Peer>()->IsHost(), friends[1].Get<Peer>()->IsHost());
}

TEST(Meeting, EndsInTheFailureStatesWhenTheMasterServerIsLost) {
    Friends friends(3);
    friends.GoOnline(friends[0], "Private");
    friends.GoOnline(friends[1], "Private");
    // The first two games are already registered and the third is not, so both a running session
    // and a new one meet the loss.
    friends.Network().StopMaster();
    friends.GoOnline(friends[2], "Public");
    friends.EnterPin(friends[1], friends[0].Pin());

    // A join by PIN gives up within 3 seconds, while the public search may go on for up to 16
    // before it says that nobody was found.
    friends.AwaitText(friends[1], Failure, 3);
    friends.AwaitText(friends[2], NoPublicGames, 16);
    friends.TapOnAll("Back");
    // Going back must also shut down the peer, not only change the screen.
    friends.AwaitAll(
        [](Friend& game) { return game.CanTap("TryAgain") && !game.Get<Peer>()->IsActive(); });
}

TEST(Meeting, KeepsAHostListedUnderItsLatestChoiceOnly) {
    Friends friends(2);
    friends.GoOnline(friends[0], "Public");
    // Ann is first listed as public and then chooses private, so her public entry has to
    // disappear.
    for (const char* button : {"Back", "TryAgain", "Private"}) friends.Tap(friends[0], button);
    friends.GoOnline(friends[1], "Public");
    // Longer than a registration lasts.
    friends.StepSeconds(40);
    // Bob has searched for 40 seconds without being led to Ann. The test stops here if he was,
    // since the join by PIN below would then prove nothing.
    ASSERT_FALSE(friends[1].IsInLobby());

    for (const char* button : {"Back", "TryAgain", "Private"}) friends.Tap(friends[1], button);
    friends.EnterPin(friends[1], friends[0].Pin());
    friends.AwaitAll(&Friend::IsInLobby, 5);
}

TEST(Meeting, FitsItsTextsInEveryLanguage) {
    for (const char* language : {"English", "German", "Spanish", "French", "Russian"}) {
        // The small window leaves little room, so that long translations show up as overflowing.
        Friends friends(2, 0, {.Size = {320, 240}, .Language = language});
        const auto check = [&] {
            // Half a second lets a screen settle before its texts are measured.
            friends.StepSeconds(0.5f);
            for (Friend* game : friends.Running()) {
                (*game)->MakeCurrent();
                for (Text* text : (*game)->GetScenes().FindComponents<Text>()) {
                    EXPECT_FALSE(text->Overflows()) << text->GetText();
                    EXPECT_TRUE(text->MissingCharacters().empty()) << text->GetText();
                    // Keys have names such as Connect_Failed, so an underscore on the screen gives
                    // away a text that was not translated.
                    EXPECT_THAT(text->GetText(), Not(HasSubstr("_"))) << "a key is shown";
                }
            }
        };
        // Each screen on the way is checked, and Back twice leads to the main menu again.
        for (const char* button : {"Multiplayer", "TryAgain", "Public", "Back", "Back"}) {
            friends.Tap(friends[0], button);
            check();
        }
        // A private join that fails, and a public search that finds nobody.
        const auto words = friends[0].Resolve<LocalizationBehaviour>()->Localization();
        friends.GoOnline(friends[0], "Private");
        friends.EnterPin(friends[0], friends[0].Pin());
        // The texts to wait for come from the game's own localization, as the English constants
        // above would not appear in the other languages.
        friends.AwaitText(friends[0], words->Connect_Failed, 3);
        check();
        for (const char* button : {"Back", "TryAgain", "Public"}) friends.Tap(friends[0], button);
        friends.AwaitText(friends[0], words->Connect_NoPublicGames, 16);
        check();
        for (const char* button : {"Back", "Back"}) friends.Tap(friends[0], button);
        // Works in each language, because it finds buttons by object name and players by device
        // name.
        friends.Gather(2);
        check();
        friends.StartMatch("Duel");
        // Ends the match at once instead of playing it out, so that the texts shown afterwards are
        // checked as well.
        for (Friend* game : friends.Running()) game->Game().Stop();
        check();
    }
}

} // namespace

} // namespace ovelin::test
