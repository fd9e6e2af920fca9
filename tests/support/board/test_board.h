#pragma once

#include <string>

#include "board/camera/match_camera.h"
#include "board/sockets/socket_view.h"
#include "support/game/test_game.h"
#include "support/picture/picture.h"

namespace ovelin::test {

/// A test game that shows a board through the match camera, with the menu camera above it.
/// The board is framed and cached when the constructor returns.
///
/// The usual one has these ids, and each socket is the neighbour of those around it:
///
///             0   1   2   3   4
///           5   6   7   8   9  10
///        11  12  13  14  15  16  17
///          18  19  20  21  22  23  24
class TestBoard : public TestGame {
public:
    static constexpr const char* Pebbles = "Assets/Levels/Pebbles.scene";

    explicit TestBoard(const TestGameSettings& settings = {}, const std::string& scene = Pebbles);

    /// Throws `std::out_of_range` for an unknown id.
    board::SocketView& Socket(int id) const;
    board::MatchCamera& MatchCamera() const { return *_matchCamera; }
    Camera& MenuCamera() const { return *_menuCamera; }

    /// Where a socket's centre, or a point that far from it in the world, is on the screen.
    Vec2 PointOf(int socketId, Vec2 offset = {0, 0}) const;

private:
    Handle<board::MatchCamera> _matchCamera;
    Handle<Camera> _menuCamera;
};

} // namespace ovelin::test
