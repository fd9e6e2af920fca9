/*
 * Serves a world's canvases in two phases of a frame: the pointer is routed during interaction,
 * and sizes and places are settled during layout. Layout works from cached lists of fitters and
 * groups, which are gathered anew from the root canvases when the hierarchy's version changes.
 */
#include "engine/ui/user_interface.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/platform/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"

namespace ovelin::engine {
namespace {

/// How far a press may wander and still be a click, as a part of the screen's height.
constexpr float DragThreshold = 0.015f;

} // namespace

UserInterface& UserInterface::Of(World& world) {
    auto* found = world.Find<UserInterface>();
    return found ? *found : world.Add<UserInterface>(world);
}

std::vector<Graphic*> UserInterface::GraphicsAt(Vec2 screen) const {
    std::vector<Canvas*> topmostFirst = _canvases;
    std::ranges::sort(topmostFirst, std::greater(), &Canvas::DrawingOrder);
    std::vector<Graphic*> found;
    for (Canvas* canvas : topmostFirst) canvas->FindGraphicsAt(screen, found);
    return found;
}

bool UserInterface::IsPointerOverInterface() const {
    return !GraphicsAt(_world.Get<Input>().PointerPosition()).empty();
}

void UserInterface::LayOut() {
    for (Canvas* canvas : _canvases) canvas->FitScreen();

    const std::uint64_t version = _world.HierarchyVersion();
    // The first call always gathers, since an empty optional equals no version. The lists hold raw
    // pointers, so they are reused only while the version stays the same.
    if (std::exchange(_layoutVersion, version) != version) {
        _fitters.clear();
        _groups.clear();
        for (const Canvas* canvas : _canvases) {
            // Canvases within others are reached through their root; starting from them too would
            // list their components twice.
            if (canvas->IsRoot()) GatherLayout(canvas->Object());
        }
    }
    // Children's sizes are fitted before their parents', and all fitters run before the first
    // group arranges.
    for (SizeFitter* fitter : _fitters) fitter->Apply();
    for (LayoutGroup* group : _groups) group->Arrange();
}

void UserInterface::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Interaction) RoutePointer();
    if (phase == FramePhase::Layout) LayOut();
}

void UserInterface::RoutePointer() {
    if (!_input) _input = _world.Find<Input>();
    if (!_input) return;

    const Vec2 pointer = _input->PointerPosition();
    const bool hasMoved = std::exchange(_lastPointer, pointer) != pointer;
    // A release counts as use, so that the router hears of it even when the pointer stays still.
    const bool isUsed =
        _input->IsPointerHeld() || _input->PointerWentUp() || _input->Wheel() != Vec2(0);
    if (!hasMoved && !isUsed) return;

    const std::vector<Graphic*> hits = GraphicsAt(pointer);
    // A null target tells the router that nothing was hit. On a screen 1080 high the threshold is
    // 16.2.
    _router.Route(*_input, hits.empty() ? nullptr : &hits.front()->Object(),
                  DragThreshold * static_cast<float>(_world.GetScreen().Size.y));
}

void UserInterface::GatherLayout(const SceneObject& object) {
    if (!object.IsActive()) return;
    for (const auto& child : object.Children()) GatherLayout(*child);

    auto* fitter = object.GetComponent<SizeFitter>();
    if (fitter && fitter->IsRunning()) _fitters.push_back(fitter);
    auto* group = object.GetComponent<LayoutGroup>();
    if (group && group->IsRunning()) _groups.push_back(group);
}

} // namespace ovelin::engine
