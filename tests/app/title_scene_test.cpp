/*
 * Checks that the title logo is drawn whole at two screen widths, and that an empty scene list
 * gives an error naming its file.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "support/game/test_game.h"
#include "support/picture/picture.h"

namespace ovelin::test {
namespace {

TEST(TitleScene, ShowsTheWholeLogoOnNarrowAndWideScreens) {
    for (const IVec2& size : {IVec2(480, 360), IVec2(840, 360)}) {
        TestGame game({.Size = size});
        app::StartGame(*game);
        game.StepSeconds(0.5f);
        const Bitmap picture = Capture(*game);

        // The samples keep their distance from the middle, so the logo must be centred at the same
        // size on both screens. At a width of 480 they lie at x = 45 and 440.
        const Vec2 middle = Vec2(size) / 2.0f;
        EXPECT_THAT(PixelAt(picture, middle + Vec2(-195, 50)), IsColor("#46C0F4", 40));
        EXPECT_THAT(PixelAt(picture, middle + Vec2(200, 30)), IsColor("#DFD0FF", 40));
    }
}

TEST(TitleScene, IsMissedByNameWhenTheListIsEmpty) {
    TestGame game({.Size = {64, 36}, .ExtraAssets = {{"SceneList.json", "[]"}}});
    EXPECT_THAT(ErrorOf([&] { app::StartGame(*game); }), testing::HasSubstr("SceneList.json"));
}

} // namespace
} // namespace ovelin::test
