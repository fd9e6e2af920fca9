#pragma once

#include "engine/scene/scene_object.h"

namespace ovelin::foundation {

/// Picks the reference resolution of the main menu's canvas by the shape of the screen.
/// Its object needs a `Canvas` and a `CanvasScaler`.
class OvelinMainMenuCanvas final : public Component {
public:
    void CheckParts() const override;
    void Invalidate();

private:
    void OnFrame() override;
    IVec2 PixelSize() const;

    IVec2 _calculatedSize{0};
};

} // namespace ovelin::foundation
