/*
 * Sets up a world with a camera, input and a root canvas, and turns pointer and key calls into
 * input events. All of these pass through Send, which posts the event and steps one frame, so a
 * click takes two frames and a drag one more than its moves.
 */
#include "interface_world.h"

#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"
#include "support/picture/picture.h"

namespace ovelin::test {

InterfaceWorld::InterfaceWorld(Drawing drawing, const Files& extraAssets) : TestWorld(extraAssets) {
    // The first star yields this object, the second applies its own operator to reach the engine's
    // world.
    World& world = **this;
    if (drawing == Drawing::On) AddDrawing(world, ScreenSize);
    world.GetScreen().Size = ScreenSize;
    world.Add<Input>();
    // Must precede the calls to Make, whose JSON names components that are looked up in the
    // registry.
    RegisterRenderComponents(world.GetComponentRegistry());
    RegisterUiComponents(world.GetComponentRegistry());
    Make(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}})");
    _root = Make(R"({"components": {"Canvas": {}}})").RequireComponent<Canvas>();
}

void InterfaceWorld::Send(InputEvent event) {
    (*this)->Get<Input>().Post(std::move(event));
    Step();
}

void InterfaceWorld::Click(Vec2 position) {
    Press(position);
    Release(position);
}

void InterfaceWorld::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 skips a move to the starting point and makes the last one land exactly
        // on `to`. With no frames there is just the press.
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance) {
    return testing::ResultOf(
        [](Vec2 point) {
            // ElementsAre needs a container, so the point is unpacked into its two coordinates.
            return std::vector{point.x, point.y};
        },
        testing::ElementsAre(testing::FloatNear(expected.x, tolerance),
                             testing::FloatNear(expected.y, tolerance)));
}

} // namespace ovelin::test
