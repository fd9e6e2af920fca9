/*
 * Puts views of bombs, jellies, frozen sockets, blocks and teleports into a running game and
 * compares them with what the rules' field holds. A game is built from socket numbers and short
 * texts for the residents there; moves, or direct calls on a view, start routines, and stepping
 * frames brings these to the moment that a test looks at. Assertions then read animations, sounds,
 * positions and pixels. A frame lasts a sixtieth of a second, so 0.85 s is 51 frames.
 */
#include "cellviews/animated_game.h"
#include "cellviews/blocks/socket_freezing_view.h"
#include "cellviews/bombs/bomb_cell_view.h"
#include "cellviews/jelly/jelly_view.h"
#include "cellviews/teleports/teleport_socket_component.h"
#include "cellviews/teleports/teleport_socket_view.h"
#include "engine/core/error.h"
#include "engine/render/material.h"
#include "rules/residents/jelly_cell.h"
#include "rules/views/view_component.h"

namespace ovelin::test {
namespace {

using namespace cellviews;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(BombView, CountsDownAndStrikesThroughItsVictims) {
    AnimatedGame game({{11, "0"}, {4, "1"}, {22, "b2"}, {21, "1"}});
    const Handle bomb = game.ViewAt<BombCellView>(22);
    const Handle victim = game.ObjectAt(21);
    game.Step();
    // Track 1 carries the count, beside the body's own animation.
    EXPECT_EQ(Playing(bomb->Object(), 1), "counter 2");
    EXPECT_THROW(bomb->Tick(BombCellView::LargestCount + 1), InvalidOperationError);
    game.Play("11+5");
    EXPECT_EQ(Playing(bomb->Object(), 1), "counter 1");

    // Begun rather than played to its end, so that the test can stop in the middle of the strike.
    game.Begin(game.Action("4+3"));
    game.StepUntil([&] { return bomb->DynamicLightning->IsEnabled(); });
    EXPECT_EQ(Playing(bomb->Object(), 1), "counter 0");
    // The path starts at the victim and ends at the bomb.
    EXPECT_THAT(bomb->DynamicLightning->Path, ElementsAre(victim, Handle(bomb->Object())));
    EXPECT_EQ(game.PlayingSounds("SoundBombLoop"), 0);

    game.StepSeconds(0.6f);
    EXPECT_EQ(Playing(*victim), "fly out");
    // The victim began on 21, so being left of the centre of 20 shows that it has really moved and
    // not just changed its animation.
    EXPECT_LT(victim->GetTransform().Position().x, game.Socket(20).Center().x);
    game.StepSeconds(0.6f);
    EXPECT_FALSE(bomb);
    EXPECT_THAT(game.Mismatches(), IsEmpty());
}

TEST(BombView, SparksAndHumsOnlyOnceItHasAppeared) {
    AnimatedGame game({});
    // Made by the factory on an empty field, so the test itself starts the appearance and can look
    // into the middle of it.
    const auto bomb = game.Factory().CreateBombCellView(game.Socket(14), 5);
    auto& view = rules::ObjectOf(bomb)->RequireComponent<BombCellView>();
    const RoutineHandle appearance = game.Start(view.Appear());
    game.Step(2);
    EXPECT_EQ(Playing(view.Object()), "appear");
    EXPECT_EQ(Playing(view.Object(), 1), "counter 5");
    EXPECT_FALSE(view.StaticLightning->IsEnabled());
    EXPECT_EQ(game.PlayingSounds("SoundBombLoop"), 0);

    game.StepUntil([&] { return appearance.IsDone(); });
    EXPECT_TRUE(view.StaticLightning->IsEnabled());
    EXPECT_EQ(game.PlayingSounds("SoundBombLoop"), 1);
}

TEST(JellyView, ThrowsItsBudToTheMiddleOfAnySocket) {
    AnimatedGame game({{14, "j0"}});
    auto& jelly = game.ViewAt<JellyView>(14);
    Rig& rig = jelly.Object().RequireComponent<RigRenderer>().GetRig();
    for (const int target : {15, 8, 7, 13, 20, 21}) {
        const RoutineHandle division =
            jelly.StartCoroutine(jelly.DevideTo(game.Socket(target).Center()));
        // Fetched before a further frame is stepped, so the marker must exist as soon as the
        // division has started.
        auto& marker = rules::ObjectOf(jelly.Marker())->RequireComponent<RigRenderer>();
        const RoutineHandle recovery = jelly.StartCoroutine(jelly.Recover());
        game.StepSeconds(0.85f);
        // The bone's origin is flat and in the rig's space; it needs a depth and the jelly's
        // transform before it can be compared with a socket's centre.
        const Vec3 bud(rig.Bones()[rig.Data().BoneIndex("bud")].Origin, 0);
        EXPECT_LT(
            glm::distance(jelly.GetTransform().PointToWorld(bud), game.Socket(target).Center()),
            0.001f);
        EXPECT_FALSE(marker.IsVisible);

        game.StepUntil([&] { return division.IsDone(); });
        EXPECT_TRUE(marker.IsVisible);
        game.StepUntil([&] { return recovery.IsDone(); });
        EXPECT_EQ(Playing(marker.Object()), "top");
        EXPECT_THAT(Playing(jelly.Object()), StartsWith("idle full"));
        // The same jelly serves six targets, so the marker has to go before the next throw.
        game.Run(jelly.DestroyMarker());
    }
}

/// Ends the turn of the jellies alone, with no move to take any time.
void LetJelliesAct(AnimatedGame& game) {
    for (auto* cell : game.Field().GetIndependentCells()) game.Run(cell->Act(game.Field()));
}

TEST(JellyView, EveryJellyHasAViewHoweverFastTheTurnsCome) {
    // From no frames between turns up to 70, so that a turn may come while the division before it
    // is still being shown.
    for (const int framesPerTurn : {0, 5, 30, 54, 57, 70}) {
        AnimatedGame game({{14, "j0"}});
        for (int turn = 0; turn < 7; ++turn) {
            LetJelliesAct(game);
            game.Step(framesPerTurn);
        }
        game.StepSeconds(8);
        // Without this, a jelly that had not spread at all would pass the check below.
        EXPECT_GT(game.Field().GetAllResidents().size(), 3);
        EXPECT_THAT(game.Mismatches(), IsEmpty()) << framesPerTurn;
    }
}

TEST(JellyView, UndoLeavesNoMarkerBehind) {
    for (const int turns : {1, 2}) {
        AnimatedGame game({{14, "j0"}, {0, "0"}});
        // The saved state holds two residents, hence the two views expected after the undo,
        // whether one turn or two came between.
        game.History().SaveState();
        for (int turn = 0; turn < turns; ++turn) LetJelliesAct(game);
        game.Run(game.History().UndoActionAsync());
        game.StepSeconds(3);
        EXPECT_EQ(game.AllViews().size(), 2) << turns;
        EXPECT_THAT(game.Mismatches(), IsEmpty()) << turns;
    }
}

TEST(JellyView, AYoungJellyOutlivesItsParent) {
    AnimatedGame game({{14, "j0"}});
    LetJelliesAct(game);
    LetJelliesAct(game);
    // The parent leaves the scene and the field by separate calls; the one view that remains must
    // be the young jelly's.
    game.ObjectAt(14).Destroy();
    game.Field().Remove(*game.Field().TryGetResidentBySocket(14));
    game.StepSeconds(2);
    EXPECT_EQ(game.AllViews().size(), 1);
    EXPECT_THAT(game.Mismatches(), IsEmpty());
}

TEST(JellyView, PlaysItsWholeEndWhenItIsBlasted) {
    AnimatedGame game({{14, "j0"}});
    game.Step();
    // Run returns the frames that the routine took; about 49 means that the end was not cut short.
    EXPECT_NEAR(game.Run(game.ViewAt<JellyView>(14).ExplodeByBomb({})), 49, 1);
    EXPECT_THAT(game.AllViews(), IsEmpty());
}

TEST(FrozenSocketView, ShowsItsCountUntilItThaws) {
    AnimatedGame game({{11, "0"}, {4, "1"}, {22, "*2"}, {20, "#"}});
    const Handle frost = game.ObjectAt(22);
    game.Step();
    EXPECT_EQ(Playing(*frost, 1), "counter 2");
    EXPECT_EQ(Playing(game.ObjectAt(20), 1), "");
    game.Play("11+5");
    EXPECT_EQ(Playing(*frost, 1), "counter 1");
    game.Play("4+3");
    game.Step();
    EXPECT_FALSE(frost);
}

TEST(FrozenSocketView, MayThawBeforeItHasAppeared) {
    AnimatedGame game({{14, "*1"}});
    // No frame has been stepped yet, so the view is told to break before its appearance could be
    // seen.
    game.Run(game.ViewAt<SocketFreezingView>(14).Break());
    game.Step();
    EXPECT_THAT(game.AllViews(), IsEmpty());
}

TEST(BlockView, FillsItsSocketInTheColourOfItsKind) {
    AnimatedGame game({{13, "#"}, {15, "##"}});
    game.StepSeconds(1);
    const Bitmap picture = Capture(*game);
    constexpr Vec2 BelowTheEye{0, -0.5f};
    EXPECT_THAT(PixelAt(picture, game.PointOf(13, BelowTheEye)), IsColor("#2FBF8F", 20));
    EXPECT_THAT(PixelAt(picture, game.PointOf(15, BelowTheEye)), IsColor("#A82A44", 20));
}

TEST(TeleportView, SwellsWhileACellPasses) {
    AnimatedGame game({{12, "0"}, {0, "1"}, {14, "T1"}, {23, "T1"}});
    SceneObject& traveller = game.ObjectAt(12);
    const auto scaleOf = [](SceneObject& view) { return view.GetTransform().LocalScale().x; };
    // The particle speed, 2 while the cell passes and 1 afterwards, tells the test which teleport
    // the journey has reached.
    const auto speedOf = [&](int socketId) {
        return game.ObjectAt(socketId).GetComponentInChildren<ParticleSystem>()->SimulationSpeed;
    };
    game.Begin(game.Action("12~>24"));

    game.StepUntil([&] { return speedOf(14) == 2; });
    EXPECT_FLOAT_EQ(scaleOf(game.ObjectAt(14)), 1.3f);
    game.StepUntil([&] { return speedOf(23) == 2; });
    // When the exit quickens, the cell must already be shrunk to nothing and moved there, so that
    // the jump itself is not seen.
    EXPECT_EQ(scaleOf(traveller), 0);
    EXPECT_EQ(Vec2(traveller.GetTransform().Position()), Vec2(game.Socket(23).Center()));

    game.StepSeconds(2);
    EXPECT_EQ(speedOf(14), 1);
    EXPECT_EQ(speedOf(23), 1);
    EXPECT_THAT(game.Mismatches(), IsEmpty());

    game.Run(game.ViewAt<TeleportSocketView>(14).Close());
    EXPECT_EQ(scaleOf(game.ObjectAt(14)), 0);
}

TEST(TeleportSurface, FadesInAndQuickensWithoutTouchingTheSharedMaterial) {
    AnimatedGame game({});
    SceneObject& object =
        game.Make(R"({"components": {"TeleportSocketComponent": {}}})", &game.Socket(14).Object());
    auto& surface = object.RequireComponent<TeleportSocketComponent>();
    game.StepSeconds(1);
    const Material& own = *object.RequireComponent<MeshRenderer>().SharedMaterial;
    EXPECT_NEAR(own.MainColor().A, 0.88f, 0.001f);
    EXPECT_GT(PixelAt(Capture(*game), game.PointOf(14)).G, 200);

    surface.SpeedUp();
    game.Run(surface.FadeOut());
    const auto shared = game->GetAssets().Load<Material>("TeleportMaterial");
    // The renderer's material must be the object's own copy: had the changes gone into the shared
    // one, this ratio would be 1.
    EXPECT_NEAR(own.GetFloat("_DensityCoeff") / shared->GetFloat("_DensityCoeff"), 5.5f, 0.3f);
    EXPECT_NEAR(own.MainColor().A, 0.12f, 0.001f);
}

} // namespace
} // namespace ovelin::test
