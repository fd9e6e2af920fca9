#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/platform/input/input.h"
#include "engine/ui/canvas.h"
#include "support/test_world.h"

namespace ovelin::test {

/// A world with input and a screen of 400 by 300 pixels, which `Root` fills at a pixel to the unit.
class InterfaceWorld : public TestWorld {
public:
    static constexpr IVec2 ScreenSize{400, 300};

    enum class Drawing { Off, On };

    explicit InterfaceWorld(Drawing drawing = Drawing::Off, const Files& extraAssets = {});

    Canvas& Root() const { return *_root; }

    /// Makes an object on the root canvas, and gives the first `T` on or below it.
    template <class T>
    T& Add(std::string_view json) {
        Handle<T> added = Make(json, &_root->Object()).GetComponentInChildren<T>();
        return *added;
    }

    /// Each of these takes a frame.
    void Press(Vec2 position) { Send(PointerEvent{PointerEvent::Kind::Press, position}); }
    void MoveTo(Vec2 position) { Send(PointerEvent{PointerEvent::Kind::Move, position}); }
    void Release(Vec2 position) { Send(PointerEvent{PointerEvent::Kind::Release, position}); }
    void Type(std::string text) { Send(Keystroke{Key::None, std::move(text)}); }
    void Hit(Key key) { Send(Keystroke{key, ""}); }
    void Send(InputEvent event);

    void Click(Vec2 position);
    /// Presses and moves evenly, but does not release.
    void Drag(Vec2 from, Vec2 to, int frames);

private:
    Handle<Canvas> _root;
};

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance = 0.01f);

} // namespace ovelin::test
