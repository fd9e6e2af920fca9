#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace ovelin::engine {

/// Makes a unit of the canvas on its object grow with the screen. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    /// The size of the canvas that its contents were laid out for.
    Vec2 ReferenceResolution{1024, 768};
    /// 0 keeps the reference width and 1 the height; between them is a blend. With none, the canvas
    /// is at least the reference size both ways, so everything that was laid out stays in view.
    std::optional<float> MatchHeight;

    float PixelsPerUnit(Vec2 screenSize) const;

    void Fields(FieldList& fields) override;
    void Validate() const override;
};

} // namespace ovelin::engine
