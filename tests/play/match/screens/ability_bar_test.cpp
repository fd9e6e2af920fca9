/*
 * Taps ability buttons and sockets in real levels and reads the bar back as a short text. In
 * "2(0)" the first ability has two uses left, while the second has none and its button is
 * disabled. Tests that need to act during a move, an undo or a flip tap without settling, since
 * settling would let that moment pass. The last test runs one component in a bare world instead of
 * a level.
 */
#include <gtest/gtest.h>

#include "board/touch/highlighted_actions.h"
#include "board/touch/sp_socket_touch_handler.h"
#include "engine/animation/clip_player.h"
#include "match/screens/abilities/ability_button.h"
#include "match/screens/abilities/cooldown_changer.h"
#include "match/screens/abilities/inventory_block.h"
#include "play/match/played_level.h"

namespace ovelin::test {
namespace {

using match::AbilityButton;

// These are positions in the list that `Buttons` returns. The first test checks them against the
// icons, so a changed order shows up there.
constexpr std::size_t Bomb = 0;
constexpr std::size_t Frost = 1;

std::vector<AbilityButton*> Buttons(PlayedLevel& game) {
    return game.Find("Abilities")->GetComponentsInChildren<AbilityButton>();
}

/// The quantities once they have flipped, those of disabled buttons in brackets.
std::string Bar(PlayedLevel& game) {
    game.StepSeconds(0.6f);
    std::string bar;
    for (const AbilityButton* button : Buttons(game)) {
        const std::string quantity = button->Text->GetText();
        bar += button->Button->IsInteractable() ? quantity : "(" + quantity + ")";
        // A flip changes the scale of the text, so one that was cut short must not leave it
        // squeezed.
        EXPECT_EQ(button->Text->GetTransform().LocalScale(), Vec3(1));
    }
    return bar;
}

void UseAbility(PlayedLevel& game, std::size_t slot, int socketId) {
    game.Tap(ScreenCenterOf(Buttons(game).at(slot)->Object()));
    game.TapSocket(socketId);
    game.Settle();
}

TEST(AbilityBarThreads, ShowsWhatIsLeftAndWhatMayBeUsed) {
    PlayedLevel game("Widest");
    EXPECT_EQ(Bar(game), "21");
    EXPECT_EQ(Buttons(game)[Bomb]->Image->Picture, Buttons(game)[Bomb]->BombIcon);
    EXPECT_EQ(Buttons(game)[Frost]->Image->Picture, Buttons(game)[Frost]->BlockIcon);

    // The strip goes "21", "(1)(1)", "11", "1(0)", "11": the bomb disables both buttons although
    // uses remain, a move opens them again, and undo gives the spent frost back.
    UseAbility(game, Bomb, 3);
    EXPECT_EQ(Bar(game), "(1)(1)") << "this bomb closes the inventory for the turn";
    game.Play("0+1");
    EXPECT_EQ(Bar(game), "11");
    UseAbility(game, Frost, 4);
    EXPECT_EQ(Bar(game), "1(0)");
    game.Use("Undo");
    EXPECT_EQ(Bar(game), "11");
}

TEST(AbilityBarThreads, DoesNothingWhileALessonBlocksIt) {
    PlayedLevel game("Widest");
    game.Get<match::InventoryBlock>()->IsSet = true;
    UseAbility(game, Frost, 4);
    EXPECT_EQ(Bar(game), "21");

    game.Get<match::InventoryBlock>()->IsSet = false;
    UseAbility(game, Frost, 4);
    EXPECT_EQ(Bar(game), "2(0)");
}

TEST(AbilityBarThreads, OffersNothingOnABoardThatIsBeingTakenBack) {
    PlayedLevel game("Widest");
    game.Play("0>2");
    game.TapButton("Undo");
    // This tap lands while the undo is still running. Had it opened an offer, the tap on socket 4
    // after settling would spend the frost and the bar would read "2(0)".
    game.Tap(ScreenCenterOf(Buttons(game)[Frost]->Object()));
    game.Settle();
    game.TapSocket(4);
    EXPECT_EQ(Bar(game), "21");
}

TEST(AbilityBarThreads, OffersNothingWhileTheComputerThinks) {
    PlayedLevel game("Brooding");
    // Tapped by hand because `Play` would wait until the computer had answered, and the test needs
    // its thinking time.
    game.TapSocket(0);
    game.TapSocket(1);
    game.StepSeconds(3);
    ASSERT_FALSE(game.Game().Field().CurrentPlayer().IsLocal());

    game.Tap(ScreenCenterOf(Buttons(game)[Bomb]->Object()));
    EXPECT_TRUE(game.Get<board::IHighlightedActions>()->All().empty());
}

TEST(AbilityBarThreads, AnOfferThatIsLeftOpenEndsWithItsMatch) {
    PlayedLevel game("Widest");
    // Held weakly so that the test itself does not keep the handler alive; it must go with its
    // level even though an offer is open.
    const std::weak_ptr handler = game.Get<board::IClearSocketHiglight>();
    game.Tap(ScreenCenterOf(Buttons(game)[Bomb]->Object()));

    game.OpenLevel(PlayedLevel::Second);
    EXPECT_TRUE(handler.expired());
}

TEST(AbilityBarThreads, EndsOnTheLastQuantityWhenAFlipIsCutShort) {
    PlayedLevel game("Widest");
    AbilityButton& bomb = *Buttons(game)[Bomb];
    bomb.ChangeQuantity(1);
    // Three frames leave the flip unfinished. It is interrupted first by another quantity and then
    // by hiding the button, and both times the latest quantity must show.
    game.Step(3);
    bomb.ChangeQuantity(2);
    EXPECT_EQ(Bar(game), "21");

    bomb.ChangeQuantity(1);
    game.Step(3);
    bomb.Object().SetActive(false);
    bomb.Object().SetActive(true);
    EXPECT_EQ(Bar(game), "11");
}

TEST(CooldownChanger, ReportsTheWayAndThenItsEnd) {
    TestWorld world;
    SceneObject& object = world.Make("{}");
    object.AddComponent<ClipPlayer>();
    float value = 0;
    int finished = 0;
    object.AddComponent<match::CooldownChanger>().Change(
        4, 2, [&](float now) { value = now; }, [&] { ++finished; });

    // On the way from 4 to 2 the value is about 3 after 0.75 seconds. At 1.75 seconds it has
    // arrived, and the end has been reported exactly once.
    world.StepSeconds(0.75f);
    EXPECT_NEAR(value, 3, 0.1f);
    EXPECT_EQ(finished, 0);
    world.StepSeconds(1);
    EXPECT_NEAR(value, 2, 0.05f);
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace ovelin::test
