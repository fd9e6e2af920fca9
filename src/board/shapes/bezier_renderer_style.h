#pragma once

#include <memory>
#include <vector>

#include "board/style_asset.h"
#include "engine/animation/animation_curve.h"
#include "engine/render/material.h"

namespace ovelin::board {

/// The look of a shape. A part without a material is not drawn.
struct BezierRendererStyle {
    std::shared_ptr<Material> FillMaterial;
    std::shared_ptr<Material> BorderMaterial;
    /// The border's width from its start at 0 to its end at 1, in units of `WidthMultiplier`.
    AnimationCurve WidthProfile;
    /// How far outside the outline the middle of the border runs.
    float BorderOffset = 0;
    float WidthMultiplier = 0;
    /// Gives the fill's vertices their directions as uvs, instead of their positions.
    bool CircleUvs = false;
    /// Starts the outline, and so the border's profile and texture, at the bottom of the shape.
    bool FixUvsToCenter = false;

    void Fields(FieldList& fields) {
        fields.Add("FillMaterial", FillMaterial).Add("BorderMaterial", BorderMaterial);
        fields.Add("WidthProfile", WidthProfile).Add("WidthMultiplier", WidthMultiplier);
        fields.Add("BorderOffset", BorderOffset);
        fields.Add("CircleUvs", CircleUvs).Add("FixUvsToCenter", FixUvsToCenter);
    }
};

struct BezierRendererStyleSheet final : StyleAsset<BezierRendererStyleSheet> {
    std::vector<BezierRendererStyle> Styles;

    void Fields(FieldList& fields) { fields.Add("Styles", Styles); }
};

} // namespace ovelin::board
