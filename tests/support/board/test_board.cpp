/*
 * Builds a world that can show a board, and finds sockets in it for tests that point at the
 * screen. The component types are registered before the scene is loaded, since its objects are
 * made of them.
 */
#include "support/board/test_board.h"

#include <stdexcept>

#include "board/board_components.h"
#include "foundation/foundation_components.h"

namespace ovelin::test {

TestBoard::TestBoard(const TestGameSettings& settings, const std::string& scene)
    : TestGame(settings) {
    World& world = **this;
    foundation::RegisterFoundationComponents(world.GetComponentRegistry());
    board::RegisterBoardComponents(world.GetComponentRegistry());

    Scenes& scenes = world.GetScenes();
    scenes.Load(scene);
    _menuCamera = scenes.Instantiate("MenuCamera").RequireComponent<Camera>();
    _matchCamera = scenes.Instantiate("MatchCamera").RequireComponent<board::MatchCamera>();
    // PointOf projects through this camera, so its points mean something only once the camera is
    // fitted.
    StepUntil([this] { return _matchCamera->IsFitted(); }, 1);
}

board::SocketView& TestBoard::Socket(int id) const {
    for (auto* view : (*this)->GetScenes().FindComponents<board::SocketView>(Inactive::Include)) {
        if (view->SocketId == id) return *view;
    }
    throw std::out_of_range("There is no socket " + std::to_string(id));
}

Vec2 TestBoard::PointOf(int socketId, Vec2 offset) const {
    // The offset is added before the projection, so it counts in world units and not in pixels.
    return _matchCamera->GetCamera().WorldToScreenPoint(Socket(socketId).Center() +
                                                        Vec3(offset, 0));
}

} // namespace ovelin::test
