#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace ovelin::engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
} // namespace ovelin::engine

namespace ovelin::board {

/// The child object under which a spawner keeps its sprites.
class SpawnRoot {
public:
    /// Makes the child, with the layer and tag that `owner` has now. The sprites take them too.
    explicit SpawnRoot(SceneObject& owner);

    SpriteRenderer& Add(std::shared_ptr<Sprite> sprite, Vec3 position, float scale, Color color);
    /// Destroys the sprites at the end of the frame.
    void Clear();

private:
    Handle<SceneObject> _root;
};

} // namespace ovelin::board
