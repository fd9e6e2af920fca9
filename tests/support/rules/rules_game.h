#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rules/game/game_setup.h"
#include "support/boards/board_shapes.h"
#include "support/boards/board_text.h"
#include "support/boards/levels.h"

namespace ovelin::test {

/// A game without views that plays at once. Boards and actions are written as in board_text.h.
class RulesGame : public rules::GameSetup {
public:
    /// On a single row of sockets, one for each word.
    explicit RulesGame(std::string_view row, const rules::LevelVariant& level = Lesson());
    RulesGame(const BoardShape& shape, std::string_view board,
              const rules::LevelVariant& level = Lesson());
    virtual ~RulesGame() = default;

    std::string Board() const { return BoardText(*Field); }
    /// The current player's possible actions, as they were last computed.
    std::string Actions() const { return ActionsText(Field->CurrentPlayer().PossibleActions()); }
    int CurrentPlayerId() const { return Field->CurrentPlayer().Id(); }
    rules::Player& Player(int id) const { return Field->PlayerChain().GetPlayer(id); }

    /// Throws unless the current player could take that action, duplicates included.
    rules::GameAction Find(std::string_view action) const;
    /// Performs the actions, which are separated by blanks.
    void Play(std::string_view actions);
    virtual void Perform(const rules::GameAction& action);

protected:
    RulesGame(const BoardShape& shape, std::string_view board, const rules::LevelVariant& level,
              const foundation::IExecutor& executor,
              std::shared_ptr<rules::ICellViewFactory> cellViewFactory);
};

/// A row with one socket for each word of `board`.
BoardShape RowFor(std::string_view board);

} // namespace ovelin::test
