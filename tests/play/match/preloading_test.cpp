/*
 * Plays a campaign level by hints alone and checks that the count of rasterised sprites stays
 * where loading left it.
 */
#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "match/hints/hinter.h"
#include "play/match/played_level.h"

namespace ovelin::test {
namespace {

TEST(Preloading, LeavesNoPictureToBeMadeDuringPlay) {
    PlayedLevel game(PlaySettings{.Size = {128, 72}});
    Graphics& graphics = Graphics::Of(*game);
    graphics.DrawsScreen = true;
    game.OpenLevel("Assets/Levels/Part_1.1_Sleep_All/Level1.scene");
    const int prepared = graphics.RasterisedSprites();

    for (int hints = 0; hints < 10 && !game.Game().IsOver(); ++hints) {
        game.Get<match::Hinter>()->Hint();
        game.Settle();
    }
    // Ten hints must suffice; otherwise the four seconds after the end would not cover the closing
    // screens.
    ASSERT_TRUE(game.Game().IsOver());
    game.StepSeconds(4);
    EXPECT_EQ(graphics.RasterisedSprites(), prepared);
}

} // namespace
} // namespace ovelin::test
