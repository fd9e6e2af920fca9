#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_listener.h"

namespace ovelin::engine {

class Input;

/// Turns the state of the pointer, frame by frame, into calls on listeners.
class PointerRouter {
public:
    /// `hit` is the object of the topmost graphic under the pointer, or null. A press becomes a
    /// drag when it has moved `dragThreshold` pixels.
    void Route(const Input& input, SceneObject* hit, float dragThreshold);

private:
    void Hover(SceneObject* target);
    void Press(Vec2 position, IDragListener* draggable);
    void BeginDrag();
    void Release();

    Handle<SceneObject> _hovered;
    Handle<SceneObject> _pressed;
    Handle<IDragListener> _grabbed;
    Vec2 _pressPosition{0};
    bool _isDragging = false;
};

} // namespace ovelin::engine
