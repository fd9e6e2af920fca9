#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/system.h"
#include "engine/ui/events/pointer_router.h"

namespace ovelin::engine {

class Canvas;
class Graphic;
class LayoutGroup;
class SizeFitter;

/// A world's canvases: it lays them out and brings them the pointer.
class UserInterface final : public ISystem {
public:
    /// The world's own, which is added on first use.
    static UserInterface& Of(World& world);

    explicit UserInterface(World& world) : _world(world) {}

    /// The graphics that catch the pointer at a screen point, topmost first.
    std::vector<Graphic*> GraphicsAt(Vec2 screen) const;
    bool IsPointerOverInterface() const;

    /// Fits canvases, sizes and groups now. Every frame does so before it is drawn.
    void LayOut();

    void OnPhase(FramePhase phase) override;

private:
    friend class Canvas;

    void RoutePointer();
    void GatherLayout(const SceneObject& object);

    World& _world;
    std::vector<Canvas*> _canvases;

    const Input* _input = nullptr;
    PointerRouter _router;
    Vec2 _lastPointer{0};

    /// Children before their parents.
    std::vector<SizeFitter*> _fitters;
    std::vector<LayoutGroup*> _groups;
    std::optional<std::uint64_t> _layoutVersion;
};

} // namespace ovelin::engine
