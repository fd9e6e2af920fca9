/*
 * Turns one reading of the pointer per frame into hover, press, click, drag and wheel calls.
 * `Route` updates the hover first, because a press is recorded on the hovered object, and then
 * handles press, drag and release in that order, so a press and release in the same frame both
 * arrive. A drag listener is offered each press before the pointer listeners are told. Targets are
 * kept as handles from frame to frame and tested before use.
 */
#include "engine/ui/events/pointer_router.h"

#include <utility>

#include "engine/platform/input/input.h"

namespace ovelin::engine {
namespace {

/// The first running `Listener` on `object` or above it.
template <class Listener>
Component* FindListener(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsRunning() && dynamic_cast<Listener*>(component.get())) {
                return component.get();
            }
        }
    }
    return nullptr;
}

/// Any one of the listeners may destroy the others. One that it merely hides is still told, so that
/// a button which closes its own screen is heard.
template <class... Args>
void Tell(const Handle<SceneObject>& target, void (IPointerListener::*message)(Args...),
          Args... args) {
    if (!target) return;
    std::vector<Component*> running = target->GetComponents<Component>();
    std::erase_if(running, [](const Component* component) { return !component->IsRunning(); });
    for (Component* component : running) {
        auto* listener = dynamic_cast<IPointerListener*>(component);
        if (listener && !component->IsDestroyed()) (listener->*message)(args...);
    }
}

} // namespace

void PointerRouter::Route(const Input& input, SceneObject* hit, float dragThreshold) {
    const Vec2 position = input.PointerPosition();
    // The two searches are separate, so a press on a button can also grab a drag listener further
    // up the tree.
    const Component* listener = FindListener<IPointerListener>(hit);
    const Handle<IDragListener> draggable =
        dynamic_cast<IDragListener*>(FindListener<IDragListener>(hit));
    Hover(listener ? &listener->Object() : nullptr);

    if (input.PointerWentDown()) Press(position, draggable.Get());
    if (_grabbed && glm::distance(position, _pressPosition) > dragThreshold) BeginDrag();
    // `BeginDrag` calls listeners, which may have destroyed the grabbed one, so the handle is
    // tested again.
    if (_grabbed && _isDragging) _grabbed->OnDrag(position);
    if (input.PointerWentUp()) Release();
    if (draggable && input.Wheel() != Vec2(0)) draggable->OnWheel(input.Wheel());
}

void PointerRouter::Hover(SceneObject* target) {
    if (target == _hovered.Get()) return;
    // The new target is stored before the old one hears of its exit.
    Tell(std::exchange(_hovered, target), &IPointerListener::OnPointerExit);
    Tell(_hovered, &IPointerListener::OnPointerEnter);
}

void PointerRouter::Press(Vec2 position, IDragListener* draggable) {
    _pressPosition = position;
    _grabbed = draggable;
    _isDragging = draggable && draggable->OnGrab(position);
    // A press taken as a drag at once never reaches `_pressed`, so it brings no down, up or click.
    if (_isDragging) return;
    _pressed = _hovered;
    Tell(_pressed, &IPointerListener::OnPointerDown, position);
}

void PointerRouter::BeginDrag() {
    // `Route` comes here in every frame spent beyond the threshold, and only the first gets past
    // this line. With a threshold of 10, a move from x = 0 to x = 12 sends `OnDrag` at 0 and then
    // at 12.
    if (std::exchange(_isDragging, true)) return;
    // From the press, so that what was grabbed stays under the pointer.
    _grabbed->OnDrag(_pressPosition);
    Tell(std::exchange(_pressed, nullptr), &IPointerListener::OnPointerUp);
}

void PointerRouter::Release() {
    _isDragging = false;
    if (const auto grabbed = std::exchange(_grabbed, nullptr)) grabbed->OnRelease();

    const Handle<SceneObject> pressed = std::exchange(_pressed, nullptr);
    Tell(pressed, &IPointerListener::OnPointerUp);
    // A drag has already cleared `_pressed`, so its release is no click; when both handles are
    // null, `Tell` does nothing.
    if (pressed == _hovered) Tell(pressed, &IPointerListener::OnPointerClick);
}

} // namespace ovelin::engine
