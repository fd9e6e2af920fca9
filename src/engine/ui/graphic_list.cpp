/*
 * Keeps one canvas's graphics in tree order, cut into runs of neighbours with the same modifiers,
 * so that tint, clip and distortion are worked out once per run. `Draw` and `FindAt` both begin
 * with `Refresh`, which gathers the runs again when the hierarchy version has changed or
 * `Invalidate` has cleared the stored one. Runs hold plain pointers and were filtered by what was
 * running then, so they hold good only for that version.
 */
#include "engine/ui/graphic_list.h"

#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace ovelin::engine {
namespace {

using Modifiers = std::vector<const IGraphicModifier*>;

void AddModifiers(const SceneObject& object, Modifiers& modifiers) {
    for (const auto& component : object.Components()) {
        const auto* modifier = dynamic_cast<const IGraphicModifier*>(component.get());
        if (modifier && component->IsRunning()) modifiers.push_back(modifier);
    }
}

Modifiers ModifiersAbove(const SceneObject& object) {
    if (!object.Parent()) return {};
    // What lies further up is added first, so modifiers are applied from the top of the tree
    // downwards.
    Modifiers modifiers = ModifiersAbove(*object.Parent());
    AddModifiers(*object.Parent(), modifiers);
    return modifiers;
}

Appearance AppearanceBelow(const Modifiers& modifiers) {
    Appearance appearance;
    for (const IGraphicModifier* modifier : modifiers) modifier->Modify(appearance);
    return appearance;
}

bool Covers(const Graphic& graphic, Vec3 point) {
    const Transform& place = graphic.GetTransform();
    const Vec3 scale = place.WorldScale();
    // A scale of zero cannot be inverted to bring the point into the graphic's own space.
    return scale.x != 0 && scale.y != 0 &&
           graphic.GetRect().LocalRect().Contains(Vec2(place.PointToLocal(point)));
}

} // namespace

void GraphicList::Draw(DrawList& list) {
    Refresh();
    for (const Run& run : _runs) {
        const Appearance appearance = AppearanceBelow(run.Above);
        list.SetClip(appearance.Clip);
        for (Graphic* graphic : run.Members) {
            if (appearance.Tint.A * graphic->GetColor().A <= 0) continue;
            // The distortion stands on the left, so it acts on positions already in the world.
            list.SetTransform(appearance.Distortion * graphic->GetTransform().LocalToWorld());
            list.SetMaterial(graphic->SharedMaterial.get());
            graphic->Draw(list, appearance.Tint);
        }
    }
}

void GraphicList::FindAt(Vec3 point, std::vector<Graphic*>& found) {
    Refresh();
    const auto first = std::ssize(found);
    for (const Run& run : _runs) {
        const std::optional<Rect> clip = AppearanceBelow(run.Above).Clip;
        if (clip && !clip->Contains(Vec2(point))) continue;
        for (Graphic* graphic : run.Members) {
            if (graphic->CatchesPointer && Covers(*graphic, point)) {
                // Inserting at `first` reverses the drawing order and leaves earlier entries in
                // front. If X is there already, hits A and then B give X, B, A.
                found.insert(found.begin() + first, graphic);
            }
        }
    }
}

void GraphicList::Refresh() {
    const std::uint64_t version = _canvas.GetWorld().HierarchyVersion();
    if (std::exchange(_version, version) == version) return;
    _runs.clear();
    Gather(_canvas.Object(), ModifiersAbove(_canvas.Object()));
}

void GraphicList::Gather(const SceneObject& object, Modifiers modifiers) {
    // `modifiers` is this call's own copy, so what is added here reaches the object and its
    // children but not its siblings.
    AddModifiers(object, modifiers);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->IsRunning()) continue;
        // Only the latest run is compared, since joining an earlier one would change the drawing
        // order.
        if (_runs.empty() || _runs.back().Above != modifiers) _runs.push_back({modifiers, {}});
        _runs.back().Members.push_back(graphic);
    }
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        const auto* nested = child->GetComponent<Canvas>();
        // A canvas that sorts itself draws its own graphics, and a stopped one hides everything
        // below it, so neither is entered.
        if (!nested || (nested->IsRunning() && !nested->IsSortedByItself())) {
            Gather(*child, modifiers);
        }
    }
}

} // namespace ovelin::engine
