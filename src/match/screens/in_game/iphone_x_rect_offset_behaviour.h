#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace ovelin::match {

/// Moves its rectangle to the right, out of a notch in the screen's left edge. It never moves back.
class IphoneXRectOffsetBehaviour final : public Component {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    enum class Orientation { Portrait, LandscapeLeft, LandscapeRight };

    Orientation CurrentOrientation() const;

    Handle<RectTransform> _rect;
    Vec2 _startPosition{0};
    std::optional<Orientation> _invalidatedOrientation;
};

} // namespace ovelin::match
