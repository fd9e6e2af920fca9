#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/graphic_modifier.h"

namespace ovelin::engine {

class Canvas;
class DrawList;
class Graphic;
class SceneObject;

/// The graphics that one canvas draws, in order. The tree is walked only when it has changed.
class GraphicList {
public:
    explicit GraphicList(const Canvas& canvas) : _canvas(canvas) {}

    void Invalidate() { _version.reset(); }

    void Draw(DrawList& list);
    /// Appends those that catch the pointer at a point of the world, topmost first.
    void FindAt(Vec3 point, std::vector<Graphic*>& found);

private:
    using Modifiers = std::vector<const IGraphicModifier*>;

    /// Neighbours in the order that have the same modifiers above them.
    struct Run {
        Modifiers Above;
        std::vector<Graphic*> Members;
    };

    void Refresh();
    void Gather(const SceneObject& object, Modifiers modifiers);

    const Canvas& _canvas;
    std::vector<Run> _runs;
    std::optional<std::uint64_t> _version;
};

} // namespace ovelin::engine
