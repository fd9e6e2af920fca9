#pragma once

#include "rules/game/game_action_history.h"
#include "support/rules/rules_game.h"
#include "support/rules/stage.h"
#include "support/test_world.h"

namespace ovelin::test {

struct UndoTally final : rules::IUndoListener {
    void PlayUndoSound() override { ++Sounds; }
    void CountUndo() override { ++Undos; }

    int Sounds = 0;
    int Undos = 0;
};

/// What a `LiveGame` needs before its game can be made.
struct LiveSurroundings {
    TestWorld World;
    std::shared_ptr<Stage> Views = std::make_shared<Stage>();
};

/// A game that is played frame by frame on a `Stage`, in a world of its own.
class LiveGame final : public LiveSurroundings, public RulesGame {
public:
    explicit LiveGame(std::string_view row, const rules::LevelVariant& level = Lesson())
        : LiveGame(RowFor(row), row, level) {}
    LiveGame(const BoardShape& shape, std::string_view board,
             const rules::LevelVariant& level = Lesson())
        : RulesGame(Views->WithViews(shape), board, level, foundation::CoroutineExecutor::Instance,
                    Views) {
        Views->TakeJournal();
    }

    /// Steps the world until the action has ended. As in a match, a human's action is saved first.
    void Perform(const rules::GameAction& action) override {
        if (Field->CurrentPlayer().IsLocal()) History->SaveState();
        World.Run(Game->PerformAction(action));
    }
    void Undo() { World.Run(History->UndoActionAsync()); }

    std::shared_ptr<UndoTally> Tally = std::make_shared<UndoTally>();
    std::shared_ptr<rules::GameActionHistory> History =
        std::make_shared<rules::GameActionHistory>(*Game, Players, Tally);
};

} // namespace ovelin::test
