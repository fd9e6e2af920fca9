/*
 * Gathers a spawner's sprites under one child, so that they can be replaced without touching the
 * owner's other children. Layer and tag pass from owner to root and from root to sprite at
 * creation only.
 */
#include "board/sprites/spawn_root.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/world.h"

namespace ovelin::board {
namespace {

SceneObject& CreateChildLike(SceneObject& parent, std::string name) {
    SceneObject& child = parent.GetWorld().GetScenes().CreateObject(std::move(name), &parent);
    child.Layer = parent.Layer;
    child.Tag = parent.Tag;
    return child;
}

} // namespace

SpawnRoot::SpawnRoot(SceneObject& owner) : _root(CreateChildLike(owner, "spawn root")) {}

SpriteRenderer& SpawnRoot::Add(std::shared_ptr<Sprite> sprite, Vec3 position, float scale,
                               Color color) {
    SceneObject& spawn = CreateChildLike(*_root, "spawn");
    spawn.GetTransform().SetLocalPosition(position);
    spawn.GetTransform().SetLocalScale(Vec3(scale));
    auto& renderer = spawn.AddComponent<SpriteRenderer>();
    renderer.Sprite = std::move(sprite);
    renderer.Color = color;
    return renderer;
}

void SpawnRoot::Clear() {
    // Destruction waits for the end of the frame, so sprites added right after this call are not
    // among those destroyed.
    for (const auto& spawn : _root->Children()) spawn->Destroy();
}

} // namespace ovelin::board
