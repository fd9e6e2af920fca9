#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cellviews/cell_view_factory.h"
#include "rules/game/game_action_history.h"
#include "rules/game/game_setup.h"
#include "support/board/test_board.h"
#include "support/boards/levels.h"

namespace ovelin::test {

/// A game with real views and sounds on the usual test board, without a match around it.
class AnimatedGame : public TestBoard {
public:
    /// The words of support/boards/board_text.h, by socket id.
    using Residents = std::map<int, std::string>;

    /// The views have not started yet when this returns.
    explicit AnimatedGame(const Residents& residents, const rules::LevelVariant& level = Lesson());
    ~AnimatedGame();

    rules::IGame& Game() const { return *_setup->Game; }
    rules::GameField& Field() const { return *_setup->Field; }
    rules::GameActionHistory& History() const { return *_history; }
    cellviews::CellViewFactory& Factory() const { return *_factory; }

    /// A possible action, written as `ActionText` does.
    rules::GameAction Action(std::string_view text) const;
    /// Takes a snapshot for undo, and starts the action.
    RoutineHandle Begin(const rules::GameAction& action);
    /// Returns in the frame in which the next move may begin.
    void Play(std::string_view action);

    template <class View = cellviews::LivingCellView>
    View& ViewAt(int socketId) const {
        return ObjectAt(socketId).RequireComponent<View>();
    }
    SceneObject& ObjectAt(int socketId) const;

    std::vector<cellviews::SceneObjectViewBase*> AllViews() const;
    int PlayingSounds(std::string_view clipName) const;

    /// Where the views differ from the field: each resident must be seen on its socket at its full
    /// size, and there must be no other view but the marker of a dividing jelly.
    std::vector<std::string> Mismatches() const;

private:
    std::shared_ptr<cellviews::CellViewFactory> _factory;
    std::unique_ptr<rules::GameSetup> _setup;
    std::shared_ptr<rules::GameActionHistory> _history;
};

/// The name of what the first rig on or below the object plays; empty for nothing.
std::string Playing(SceneObject& object, int track = 0);

} // namespace ovelin::test
