/*
 * Spells out the lessons of single levels as chains of steps. Each level's constructor gives its
 * base the scene path by which the performer finds the script, then builds one chain or two, whose
 * steps run later. The performer tries the chains in the order in which they were added. Selectors
 * such as FirstCell read the field when their step runs, whereas fixed socket numbers have to
 * agree with the scene.
 */
#include "tutorial/scripts/level_scripts.h"

#include "engine/container/scope.h"
#include "rules/field/game_field.h"
#include "tutorial/scripts/vocabulary.h"

namespace ovelin::tutorial {
namespace {

/// Praise that goes by itself.
CellDialogOptions Cheer(std::string animationName) {
    // Only the animation varies between cheers. Designated initializers have to keep the order in
    // which the options declare their fields.
    return {.SoundName = "Yahoo", .TalkAnimationName = std::move(animationName), .TimeToShow = 2};
}

bool IsSecondRound(Scope& scope) {
    // An exact match: a scan in round 1 gets false, one in round 2 true, and one in round 3 false
    // again. A chain that missed round 2 is therefore not raised later.
    return scope.Resolve<rules::GameField>()->CurrentRound() == 2;
}

} // namespace

void LevelScript::Add(MatchEventChainBuilder& chain) {
    // Build throws without a raise condition, so each chain needs PerformOnStart or
    // WithRaiseCondition. A chain that lacks both fails here, when the script is constructed, and
    // not when it is due.
    _chains.push_back(chain.Build());
}

// The scripts are tables: a step to a row, and what a bubble says on the line below it.
// clang-format off

Level0Events::Level0Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_1.1_Sleep_All/Level0.scene") {
    // The order of the rows matters. Enemies appear on 13 and 8 before SocketsOf(Enemy) and
    // CellsOf(Enemy) are evaluated, so both selectors find them. Later ReproductionInto(5) accepts
    // a reproduction into 5 but not a jump there, while AnyActionInto(6) accepts either kind; both
    // kinds end on 6, where the next bubble points. CompleteTrain ends the game, so no row shows
    // the menu again or calls AllowPlay.
    Add(newChain().PerformOnStart()
        .SwitchInGameMenuMembersVisibility(AllMembers, Hidden)
        .Wait(FirstWait)
        .InitialGreating()

        .ShowActionDialog(Sockets({5, 8}),  TopCenter,                {130, 40},
                          &Text::BasicTraining_ReplicationExplanation,
                          {.ActionFilter = IsReproduction, .DialogPosition = Vec2(2.8f, -1)})
        .ShowCellDialog  (FirstCell,        TopLeft,                  {100, 40},
                          &Text::Praise_Nice, Cheer("happy 2"))
        .Wait(0.2f)
        .ShowActionDialog(Sockets({5, 1}),  TopCenter,                {170, 40},
                          &Text::BasicTraining_JumpExplanation, {.ActionFilter = IsJump})
        .ShowCellDialog  (FirstCell,        BottomLeftToCenterMidway, {100, 40},
                          &Text::Praise_Nice2, Cheer("happy 2"))
        .JumpAway()
        .Wait(0.3f)

        .Appear(Enemy, Awake, {13, 8})
        .ShowCellDialog  (SocketsOf(Enemy), TopRightToCenterMidway,   {140, 40},
                          &Text::BasicTraining_EnemyIntro)
        .Sleep(CellsOf(Enemy))
        .ShowCellDialog  (SocketsOf(Enemy), TopCenter,                {100, 40},
                          &Text::BasicTraining_EnemySleep)

        .Appear(Learner, Awake, {2})
        .ShowActionDialog(Sockets({2, 5}),  TopLeftToCenterMidway,    {160, 40},
                          &Text::BasicTraining_AttackEnemy, {.ActionFilter = ReproductionInto(5)})
        .Appear(Enemy, Asleep, {11, 12, 10})
        .ShowActionDialog(Sockets({2, 6}),  BottomLeftToCenterMidway, {180, 40},
                          &Text::BasicTraining_AttackEnemy1, {.ActionFilter = AnyActionInto(6)})
        .ShowCellDialog  (Sockets({6}),     BottomLeftToCenterMidway, {100, 40},
                          &Text::Praise_Nice3, Cheer("happy"))
        .CompleteTrain());
}

Level1Events::Level1Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_1.1_Sleep_All/Level1.scene") {
    // The whole menu is hidden first, and each member is shown again just before the first bubble
    // that points at it. The first ModeButton bubble closes only on a click on that button; the
    // second has the default options, so a tap anywhere will do.
    Add(newChain().PerformOnStart()
        .SwitchInGameMenuMembersVisibility(AllMembers, Hidden)
        .ShowCellDialog    (FirstCell,          BottomLeftToCenterMidway, {100, 40},
                            &Text::BasicTraining_BasicGoals)
        .SwitchInGameMenuMembersVisibility(ModeButton, Shown)
        .ShowGameMenuDialog(ModeButton,         TopLeft,                  {75, 20},
                            &Text::BasicTraining_ModeButtonExplanation, {.WaitForClick = true})
        .ShowGameMenuDialog(ModeButton,         TopLeft,                  {75, 20},
                            &Text::BasicTraining_ElliminateAllDescription)
        .SwitchInGameMenuMembersVisibility(RemainingMovesView, Shown)
        .ShowGameMenuDialog(RemainingMovesView, TopCenter,                {75, 20},
                            &Text::BasicTraining_RemainingMovesExplanation)
        .ShowGameMenuDialog(RemainingMovesView, TopCenter,                {75, 20},
                            &Text::BasicTraining_RemainingMovesExplanation1)
        .ShowCellDialog    (FirstCell,          BottomLeftToCenterMidway, {100, 40},
                            &Text::BasicTraining_LetsStart)
        .AllowPlay());
}

Level2Events::Level2Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_1.1_Sleep_All/Level2.scene") {
    // This script does not show SocketHintButton again; UndoMoveButton returns in the chain below.
    Add(newChain().PerformOnStart()
        .SwitchInGameMenuMembersVisibility(SocketHintButton | UndoMoveButton, Hidden));

    // This has to be a chain of its own, because the performer tests a condition before it plays a
    // whole chain. Scans during round 1 pass it over, and one that sees round 2 plays it. The
    // button is shown before the bubble points at it.
    Add(newChain().WithRaiseCondition(IsSecondRound)
        .SwitchInGameMenuMembersVisibility(UndoMoveButton, Shown)
        .Wait(0.1f)
        .ShowGameMenuDialog(UndoMoveButton, BottomRight, {75, 20},
                            &Text::BasicTraining_UndoButtonExplanation));
}

Level3Events::Level3Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_1.1_Sleep_All/Level3.scene") {
    // No row shows SocketHintButton, so the lesson relies on its being visible when the match
    // begins.
    Add(newChain().PerformOnStart()
        .Wait(FirstWait)
        .ShowGameMenuDialog(SocketHintButton, BottomLeft, {75, 20},
                            &Text::BasicTraining_HintExplanation1)
        .ShowGameMenuDialog(SocketHintButton, BottomLeft, {75, 20},
                            &Text::BasicTraining_HintExplanation2)
        .AllowPlay());
}

Level7Events::Level7Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_1.2_Sleep_Paint/Level7.scene") {
    // FirstCell is evaluated anew for each of the five bubbles.
    Add(newChain().PerformOnStart()
        .Wait(FirstWait)
        .ShowCellDialog(FirstCell, BottomLeftToCenterMidway,  {130, 40},
                        &Text::BasicTraining_PaintExplanation1)
        .ShowCellDialog(FirstCell, BottomLeftToCenterMidway2, {130, 40},
                        &Text::BasicTraining_PaintExplanation2)
        .ShowCellDialog(FirstCell, BottomLeftToCenterMidway,  {130, 40},
                        &Text::BasicTraining_PaintExplanation3)
        .ShowCellDialog(FirstCell, BottomLeftToCenterMidway,  {130, 40},
                        &Text::BasicTraining_PaintExplanation4)
        .ShowCellDialog(FirstCell, BottomLeftToCenterMidway,  {130, 40},
                        &Text::BasicTraining_PaintExplanation5)
        .AllowPlay());
}

Leve11Events::Leve11Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_1.3_All/Level11.scene") {
    // The enemy's sockets are read from the field, so its cells can be moved in the scene without
    // a change here.
    Add(newChain().PerformOnStart()
        .Wait(FirstWait)
        .ShowCellDialog    (SocketsOf(Enemy), BottomCenter,             {140, 40},
                            &Text::BasicTraining_EnemyAwake)
        .ShowGameMenuDialog(ModeButton,       TopLeft,                  {75, 20},
                            &Text::BasicTraining_ElliminateAllDescription)
        .ShowCellDialog    (FirstCell,        BottomLeftToCenterMidway, {80, 40},
                            &Text::BasicTraining_LetsStart)
        .AllowPlay());
}

Level18Events::Level18Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_1.4_Paint/Level18.scene") {
    // Sockets 1 and 4 are fixed numbers. If the scene is laid out differently, the bubbles still
    // point at these two, whatever stands there, so both have to change together.
    Add(newChain().PerformOnStart()
        .Wait(FirstWait)
        .ShowCellDialog    (Sockets({4}),    BottomLeftToCenterMidway, {150, 40},
                            &Text::BasicTraining_PaintAwake1)
        .ShowCellDialog    (Sockets({1, 4}), MiddleLeft,               {20, 0},
                            &Text::BasicTraining_PaintAwake2)
        .ShowGameMenuDialog(ModeButton,      TopLeft,                  {75, 20},
                            &Text::BasicTraining_PaintAwake3)
        .ShowCellDialog    (Sockets({1, 4}), MiddleLeft,               {70, 40},
                            &Text::BasicTraining_LetsStart)
        .AllowPlay());
}

Level22Events::Level22Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_1.5_Classic/Level22.scene") {
    // ForbidPlay has to follow Wait, which leaves the board open when it ends and would undo an
    // earlier lock. AllowPlay then gives back both the sockets and the abilities.
    Add(newChain().PerformOnStart()
        .Wait(FirstWait)
        .ForbidPlay()
        .ShowGameMenuDialog(ModeButton,   TopLeft,                  {75, 20},
                            &Text::BasicTraining_ScoreExplanation1)
        .ShowCellDialog    (Sockets({4}), BottomLeftToCenterMidway, {150, 40},
                            &Text::BasicTraining_ScoreExplanation2)
        .ShowCellDialog    (Sockets({4}), BottomLeftToCenterMidway, {150, 40},
                            &Text::BasicTraining_ScoreExplanation3)
        .ShowCellDialog    (Sockets({4}), BottomLeftToCenterMidway, {140, 40},
                            &Text::BasicTraining_LetsStart)
        .AllowPlay());
}

Chapter1::Level25Events::Level25Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_1.5_Classic/Level25.scene") {
    // The three bubbles differ in text alone. A further one belongs above AllowPlay, or play would
    // be allowed before it is shown.
    Add(newChain().PerformOnStart()
        .Wait(FirstWait)
        .ShowCellDialog(Sockets({0}), TopCenter, {80, 20},
                        &Text::Jelly_Explanation1)
        .ShowCellDialog(Sockets({0}), TopCenter, {80, 20},
                        &Text::Jelly_Explanation2)
        .ShowCellDialog(Sockets({0}), TopCenter, {80, 20},
                        &Text::Jelly_Explanation3)
        .AllowPlay());
}

Chapter2::Level1Events::Level1Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_2.1_Sleep_All/Level1.scene") {
    // Chapter 1 also has a Level1.scene, and only the folder tells the two paths apart. The
    // performer compares whole paths and throws if two scripts share one.
    Add(newChain().PerformOnStart()
        .Wait(FirstWait)
        .ShowCellDialog    (Sockets({5, 11}), BottomCenter, {100, 40},
                            &Text::Teleport_Explanation1)
        .ShowCellDialog    (Sockets({5, 11}), BottomCenter, {100, 40},
                            &Text::Teleport_Explanation2)
        .ShowGameMenuDialog(ModeButton,       TopLeft,      {75, 20},
                            &Text::BasicTraining_ElliminateAllDescription)
        .AllowPlay());
}

Chapter2::Level4Events::Level4Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_2.1_Sleep_All/Level4.scene") {
    Add(newChain().PerformOnStart()
        .Wait(FirstWait)
        .ShowCellDialog(Sockets({7, 11}), BottomCenter, {100, 40},
                        &Text::Bomb_Explanation1)
        .ShowCellDialog(Sockets({7, 11}), BottomCenter, {100, 40},
                        &Text::Bomb_Explanation2)
        .AllowPlay());
}

Chapter3::Level1Events::Level1Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_3.1_Sleep_All/Level1.scene") {
    // ForbidPlay holds back the abilities too, which LockBoard alone would not, as that sets only
    // a filter on sockets. It matters here because three bubbles point at AbilityPanel.
    Add(newChain().PerformOnStart()
        .Wait(FirstWait)
        .ForbidPlay()
        .ShowGameMenuDialog(AbilityPanel, BottomRight, {50, 20},
                            &Text::BasicTraining_InventoryExplanation)
        .ShowGameMenuDialog(AbilityPanel, BottomRight, {50, 20},
                            &Text::BasicTraining_InventoryExplanation2)
        .ShowGameMenuDialog(AbilityPanel, BottomRight, {50, 20},
                            &Text::BasicTraining_InventoryExplanation3)
        .ShowGameMenuDialog(ModeButton,   TopLeft,     {75, 20},
                            &Text::BasicTraining_ElliminateAllDescription)
        .AllowPlay());
}

// The path has to equal the level's own to the letter. Otherwise the performer finds no script,
// and the level gets at most the description of its goal.
Chapter3::Level6Events::Level6Events(const ChainBuilderFactory& newChain)
    : LevelScript("Assets/Levels/Part_3.3_All/Level6.scene") {
    Add(newChain().PerformOnStart()
        .Wait(FirstWait)
        .ForbidPlay()
        .ShowGameMenuDialog(AbilityPanel, BottomRight, {100, 20},
                            &Text::BasicTraining_BlockExplanation1)
        .ShowGameMenuDialog(AbilityPanel, BottomRight, {20, 0},
                            &Text::BasicTraining_BlockExplanation2)
        .ShowGameMenuDialog(ModeButton,   TopLeft,     {75, 20},
                            &Text::BasicTraining_ElliminateAllDescription)
        .AllowPlay());
}

// clang-format on

} // namespace ovelin::tutorial
