#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "play/whole/whole_game.h"

namespace ovelin::test {

/// Does at random whatever a player can do alone, without waiting for anything. All of it follows
/// from the seed; neighbouring seeds begin in neighbouring levels.
class Monkey {
public:
    explicit Monkey(int seed);

    /// Throws when an error is logged, when the views are wrong at rest, when a sensible player
    /// who takes over cannot make another move, or when anything is left over in the main menu
    /// afterwards. The message tells what led there.
    void Run(int events);

    /// Each event so far, with its time and the board that it left.
    const std::vector<std::string>& Trail() const { return _trail; }

private:
    using Buttons = std::initializer_list<const char*>;

    void Start();
    void Act();
    void Check();
    WholeGame::Census TakeCensus();
    void CheckForLeftovers();

    void TapAnywhere();
    void TapSocket();
    void TapWidget();
    void TapOneOf(Buttons buttons);
    void Hold();
    void Drag();
    void TurnWheel();
    void PlayAnyAction();
    void PlayBestAction();
    void Undo() { TapOneOf({"Undo", "Rollback"}); }
    void Hint() { TapOneOf({"Hint"}); }
    void Pause() { TapOneOf({"Pause"}); }
    void Restart() { TapOneOf({"Repeat", "PlayAgain", "Start", "Pause"}); }
    void Leave() { TapOneOf({"ToLab", "ToMainMenu", "Pause"}); }
    void Wait();
    void Resize();
    void Minimize();
    void Draw();
    void Quit();

    /// Hands over to a sensible player until a move has been made.
    void GoOn();
    bool TryToMove();
    void HeadForALevel();

    /// Taps the first that can be pressed.
    bool TryTap(Buttons buttons);
    void Press(Vec2 at);
    void Tap(Vec2 at);
    Vec2 AnyPoint();
    /// The middle of a socket, or any point outside a match.
    Vec2 AnySocket();
    template <class List>
    auto OneOf(const List& list) {
        return list[static_cast<std::size_t>(_random.Next(static_cast<int>(std::size(list))))];
    }

    Random _random;
    TempFolder _dataFolder;
    std::optional<WholeGame> _game;
    WholeGame::Census _firstCensus;
    std::vector<std::string> _trail;
};

} // namespace ovelin::test
