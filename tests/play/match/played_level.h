#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "campaign/progress/level_data.h"
#include "campaign/statistics/statistics_models.h"
#include "support/play/game_in_level.h"

namespace ovelin::test {

/// The real game inside a level of `tests/Assets/Levels/Match`, whose sockets stand in a row.
/// The level is the first of a chapter, in which another and a hard one follow; a second chapter
/// has only one of each. The constructor returns when the player can move.
class PlayedLevel : public GameInLevel {
public:
    static constexpr const char* First = "Assets/Levels/Part_1.1_Test/Level1.scene";
    static constexpr const char* Second = "Assets/Levels/Part_1.1_Test/Level2.scene";
    static constexpr const char* Hard = "Assets/Levels/Part_1.2_Hard/Level1Hard.scene";
    static constexpr const char* NextChapter = "Assets/Levels/Part_2.1_Test/Level1.scene";
    static constexpr const char* NextHard = "Assets/Levels/Part_2.2_Hard/Level1Hard.scene";

    /// All the other levels are "Sleeper", which these moves win.
    static constexpr const char* SleeperWin = "0>2 2>4";

    /// In simulated seconds, which fly by while another thread thinks.
    static constexpr float Patience = 36000;

    explicit PlayedLevel(const std::string& name, IVec2 size = {480, 270});
    /// Any other campaign, still at its title: open a level first.
    explicit PlayedLevel(const PlaySettings& settings) : GameInLevel(settings) {}

    /// As `BoardText` writes it. The test fails if the cells on the screen are not those.
    std::string Board();
    campaign::LevelData& Record(const std::string& scenePath);
    /// Of the first level.
    static campaign::LevelStatisticsModel Statistics();
    /// How far the match camera has drained the board's colours.
    float Greyness();

    /// Taps the two sockets of each move of a text such as "0>2 2+3", and settles after each.
    void Play(std::string_view moves);
    /// Taps a button and settles.
    void Use(std::string_view button);
    /// Waits until the lamp has charged.
    void AwaitHint();

    /// Steps until the player can move or the game is over. A search takes real time, so the
    /// number of frames differs from run to run.
    void Settle();
    /// Steps until the new match, or the lost game that was taken back, is ready for a move.
    void AwaitAnotherTry();

private:
    bool IsSettled();
};

} // namespace ovelin::test
