/*
 * Gives tests a world in which scene files and JSON can name render and board components, since
 * both sets are registered before a test can load anything.
 */
#pragma once

#include <string_view>

#include <fmt/core.h>

#include "board/board_components.h"
#include "engine/render/render_components.h"
#include "support/test_world.h"

namespace ovelin::test {

/// A world without devices that knows the board's components.
class BoardWorld : public TestWorld {
public:
    static constexpr std::string_view Square = "[[-1, -1], [1, -1], [1, 1], [-1, 1]]";

    explicit BoardWorld(const Files& extraAssets = {}) : TestWorld(extraAssets) {
        RegisterRenderComponents((*this)->GetComponentRegistry());
        board::RegisterBoardComponents((*this)->GetComponentRegistry());
    }

    // The corners are pasted in as raw JSON. Doubled braces are fmt's escape for single ones.
    SceneObject& MakeSocket(std::string_view corners = Square) {
        return Make(fmt::format(
            R"({{"template": "Chapter1Socket", "components": {{"BezierCurve": {{"Corners": {}}}}}}})",
            corners));
    }
};

} // namespace ovelin::test
