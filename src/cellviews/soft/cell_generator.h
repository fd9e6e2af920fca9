#pragma once

#include <cstddef>
#include <vector>

#include "board/shapes/cell_renderer.h"
#include "cellviews/soft/rigidbody_anchor.h"

namespace ovelin::cellviews {

enum class CombineState { NotCombining, Lead, Dependent };

/// The ring of anchors around a soft cell's central body, and the outline that they form.
class CellGenerator final : public Component, public board::ISoftOutline {
public:
    /// Puts twice `anchorCount` anchors on an ellipse around `parent`, clockwise from the top.
    void Build(SceneObject& parent, int anchorCount, float radiusX, float radiusY);

    void ChangeRadiuses(float radiusX, float radiusY);
    /// Makes the cell round.
    void ChangeSpringDistance(float radius);
    void MultiplySpringFrequency(float multiplier);

    /// From now on this cell's outline goes round the other too, wherever the two overlap.
    void Combine(CellGenerator& cellGenerator);
    /// Does nothing: a merge lasts for as long as the partner does.
    void StopCombining() {}
    cellviews::CombineState CombineState() const { return _combineState; }

    /// The anchors and then the first again. A merged outline does not repeat its first point.
    std::vector<Vec3> ToVerticles() const override;

private:
    Vec2 RestPosition(std::size_t anchor) const;
    std::vector<Vec3> AnchorPoints(Vec3 centre) const;
    /// Whether a point, counted from the centre, lies within the ellipse of rest.
    bool Covers(Vec2 point) const;
    std::vector<Vec3> MergeWith(const CellGenerator& partner) const;
    void AppendUncoveredArc(const std::vector<Vec3>& ring, std::vector<Vec3>& outline) const;

    Handle<SceneObject> _parent;
    int _anchorCount = 0;
    Vec2 _radii{1};
    std::vector<Handle<RigidbodyAnchor>> _anchors;
    Handle<CellGenerator> _cellToCombineWith;
    cellviews::CombineState _combineState = CombineState::NotCombining;
};

} // namespace ovelin::cellviews
