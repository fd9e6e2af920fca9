/*
 * Works out how many pixels a canvas unit covers, from the ratios of the screen to a reference
 * size that validation keeps above zero.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace ovelin::engine {

float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / ReferenceResolution;
    if (!MatchHeight) return std::min(ratio.x, ratio.y);
    // A weighted geometric mean: ratios of 4 and 1 with a `MatchHeight` of 0.5 give 2 * 1 = 2.
    return std::pow(ratio.x, 1 - *MatchHeight) * std::pow(ratio.y, *MatchHeight);
}

void CanvasScaler::Fields(FieldList& fields) {
    fields.Add("ReferenceResolution", ReferenceResolution).Add("MatchHeight", MatchHeight);
}

void CanvasScaler::Validate() const {
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) {
        throw DataError("the reference resolution must be positive");
    }
}

} // namespace ovelin::engine
