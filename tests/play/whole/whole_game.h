#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "campaign/progress/chapter.h"
#include "support/play/game_in_level.h"

namespace ovelin::test {

/// The real game with its own campaign, and the habits of a player who knows it. The same seed and
/// the same input give the same run, however long the computer thinks.
class WholeGame : public GameInLevel {
public:
    /// How many there are of each kind of thing that could pile up.
    using Census = std::map<std::string, std::size_t>;

    /// Returns at the main menu. A search takes up to `thinkingFrames`.
    WholeGame(const std::filesystem::path& dataFolder, int seed, int thinkingFrames);

    std::vector<campaign::ChapterPtr> Chapters();

    /// Steps the longest frames that the main loop allows, which makes waiting cheap.
    void Hurry(int frames = 1);
    /// Hurries until `isDone`. After ten simulated minutes it throws, and says what was `awaited`.
    void Await(const std::string& awaited, const std::function<bool()>& isDone);
    /// Taps a button, once it is there and no scene is being loaded.
    void Use(const std::string& button);

    bool IsInMatch() { return FindMatch() != nullptr; }
    /// Whether a scene or a match is being replaced.
    bool IsLoading();
    /// Whether the match waits for the player, and nothing moves or lies over the board.
    bool IsPlayersTurn();
    /// Why the player cannot move now, or nothing when it can.
    std::string WhatHoldsThePlayer();
    /// Does what the lesson's bubble asks for, unless that is a move. False without a lesson.
    bool AttendLesson();
    /// The player's actions that a lesson does not rule out from the first touch.
    std::vector<rules::GameAction> OpenActions();
    /// The turn that a hint would play.
    std::vector<rules::GameAction> BestTurn();
    /// Taps the cell or the ability, and then the target if that has lit up.
    bool TryPlay(const rules::GameAction& action);

    /// Throws unless each resident has one view, in its socket, and there are no others, and unless
    /// the picture is live and unveiled.
    void CheckViews();
    /// Waits until the main menu has come to rest.
    Census TakeCensus();

private:
    std::string FaultOfViews();
    std::string FaultOfPicture();
    Scope* FindMatch();

    std::shared_ptr<Scope> _application;
};

} // namespace ovelin::test
