/*
 * Turns its object into a soft cell by adding a generator, which makes the ring of anchors, and a
 * renderer that draws the generator's outline. Each frame it applies the push of the held keys and
 * then refreshes the drawing.
 */
#include "cellviews/soft/cell_component.h"

#include <array>
#include <utility>

#include "cellviews/soft/cell_generator.h"
#include "engine/platform/input/keyboard.h"
#include "engine/scene/world.h"

namespace ovelin::cellviews {
namespace {

constexpr float PushForce = 0.4f;
constexpr std::array<std::pair<char, Vec2>, 4> Steering{
    {{'W', {0, 1}}, {'S', {0, -1}}, {'A', {-1, 0}}, {'D', {1, 0}}}};

} // namespace

void CellComponent::BuildUp() {
    // Without this a second call would add another generator, renderer and ring on top of the
    // first.
    CleanUp();
    auto& generator = Object().AddComponent<CellGenerator>();
    generator.Build(Object(), AnchorCount, RadiusX, RadiusY);

    auto& meshFilter = Object().RequireComponent<MeshFilter>();
    _renderer = Object().AddComponent<board::CellRenderer>();
    _renderer->Build(generator, meshFilter);
}

void CellComponent::CleanUp() {
    // Destroyed at once, because `BuildUp` adds the replacements straight after.
    if (auto* generator = Object().GetComponent<CellGenerator>()) generator->DestroyNow();
    if (auto* renderer = Object().GetComponent<board::CellRenderer>()) renderer->DestroyNow();
    // Goes over a list of its own, as destroying a child changes the object's children.
    for (const auto& child : SceneObject::ObjectList(Object().Children())) {
        if (child->GetComponent<RigidbodyAnchor>()) child->DestroyNow();
    }
}

void CellComponent::Fields(FieldList& fields) {
    fields.Add("AnchorCount", AnchorCount).Add("RadiusX", RadiusX).Add("RadiusY", RadiusY);
    fields.Add("IsMovable", IsMovable);
}

void CellComponent::OnStart() {
    // A renderer from an earlier `BuildUp` is kept.
    if (!_renderer) _renderer = Object().GetComponent<board::CellRenderer>();
}

void CellComponent::OnFrame() {
    if (IsMovable) Push();
    if (_renderer) _renderer->Refresh();
}

void CellComponent::Push() const {
    const auto& keyboard = GetWorld().GetOrAdd<Keyboard>();
    for (const auto& [key, direction] : Steering) {
        // Held keys add up: W and D together give (0.4, 0.4), and opposite keys cancel out.
        if (keyboard.IsHeld(key))
            Object().RequireComponent<RigidBody>().AddForce(direction * PushForce);
    }
}

} // namespace ovelin::cellviews
