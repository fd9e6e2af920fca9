/*
 * Compares the canvas's size in pixels with the last one handled on each frame, and on a change
 * gives the scaler a new reference resolution. The height stays fixed, while the width comes from
 * the table entry with the nearest aspect.
 */
#include "foundation/cameras/ovelin_main_menu_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace ovelin::foundation {
namespace {

struct Solution {
    float Aspect;
    float ReferenceWidth;
};

constexpr float ReferenceHeight = 768;
constexpr Solution Solutions[] = {
    {1.7777778f, 970}, {1.6f, 1080}, {1.3333334f, 1024}, {2, 1080}, {1.5f, 1070}, {2.165f, 1140},
};

} // namespace

void OvelinMainMenuCanvas::Invalidate() {
    // Remembered so that `OnFrame` does nothing until the size changes again. It starts at zero,
    // so the first real size counts as a change.
    _calculatedSize = PixelSize();
    const float aspect =
        static_cast<float>(_calculatedSize.x) / static_cast<float>(_calculatedSize.y);
    // 1920x1080 gives 1.778 and so 970x768; 2400x1080 gives 2.222, nearest to 2.165, and so
    // 1140x768. In a tie the earlier entry wins.
    const Solution* nearest = std::ranges::min_element(
        Solutions, {}, [aspect](const Solution& each) { return std::abs(each.Aspect - aspect); });
    Object().RequireComponent<CanvasScaler>().ReferenceResolution = {nearest->ReferenceWidth,
                                                                     ReferenceHeight};
}

void OvelinMainMenuCanvas::OnFrame() {
    if (PixelSize() != _calculatedSize) Invalidate();
}

IVec2 OvelinMainMenuCanvas::PixelSize() const {
    const Camera* camera = Object().RequireComponent<Canvas>().GetCamera();
    // A canvas without a camera is measured by the whole screen.
    return camera ? camera->PixelSize() : GetWorld().GetScreen().Size;
}

void OvelinMainMenuCanvas::CheckParts() const {
    NeedComponent<Canvas>();
    NeedComponent<CanvasScaler>();
}

} // namespace ovelin::foundation
