#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites/sprite.h"

namespace ovelin::engine {

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<engine::Sprite> Sprite;
    engine::Color Color;
    /// Stretches the sprite to this many units, sliced if it has borders.
    std::optional<Vec2> Size;

    void Draw(DrawList& list) override;
    void Fields(FieldList& fields) override;
};

} // namespace ovelin::engine
