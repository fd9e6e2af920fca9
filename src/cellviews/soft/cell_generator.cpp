/*
 * Lays a ring of anchors on an ellipse and reads their present local positions back as the cell's
 * outline. After `Combine` the lead's outline covers both cells: it drops its own points inside
 * the partner and puts one arc of the partner's outer points in their place. Both rings run
 * clockwise, which lets the pieces join without reversing either. What counts as inside is judged
 * by the radii of rest, not by where the anchors have moved.
 */
#include "cellviews/soft/cell_generator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "engine/scene/scene_object.h"

namespace ovelin::cellviews {

void CellGenerator::Build(SceneObject& parent, int anchorCount, float radiusX, float radiusY) {
    _parent = parent;
    _anchorCount = anchorCount;
    _radii = {radiusX, radiusY};
    _anchors.clear();
    // An `anchorCount` of 0 makes no anchors, so `RestPosition` never divides by it.
    for (int i = 0; i < 2 * anchorCount; ++i) {
        _anchors.emplace_back(RigidbodyAnchor::Create(parent, {RestPosition(i), 0}, false));
    }
}

void CellGenerator::ChangeRadiuses(float radiusX, float radiusY) {
    _radii = {radiusX, radiusY};
    for (std::size_t i = 0; i < _anchors.size(); ++i) {
        _anchors[i]->ChangeRelativePosition(RestPosition(i));
    }
}

void CellGenerator::ChangeSpringDistance(float radius) {
    for (const auto& anchor : _anchors) anchor->ChangeRadius(radius);
}

void CellGenerator::MultiplySpringFrequency(float multiplier) {
    for (const auto& anchor : _anchors) anchor->MultiplyFrequency(multiplier);
}

void CellGenerator::Combine(CellGenerator& cellGenerator) {
    // The partner gets only the mark; its own `ToVerticles` goes on returning its whole ring.
    cellGenerator._combineState = CombineState::Dependent;
    _cellToCombineWith = cellGenerator;
    _combineState = CombineState::Lead;
}

std::vector<Vec3> CellGenerator::ToVerticles() const {
    if (_cellToCombineWith && _combineState == CombineState::Lead)
        return MergeWith(*_cellToCombineWith);

    std::vector<Vec3> outline = AnchorPoints(Vec3(0));
    // The check matters because `front` must not be called on an empty list.
    if (!outline.empty()) outline.push_back(outline.front());
    return outline;
}

Vec2 CellGenerator::RestPosition(std::size_t anchor) const {
    const float angle =
        static_cast<float>(anchor) * std::numbers::pi_v<float> / static_cast<float>(_anchorCount);
    // Sine for x and cosine for y start the ring at the top and run clockwise. With an
    // `anchorCount` of 4 the step is 45 degrees: anchor 0 is at (0, radiusY) and anchor 2 at
    // (radiusX, 0).
    return _radii * Vec2(std::sin(angle), std::cos(angle));
}

std::vector<Vec3> CellGenerator::AnchorPoints(Vec3 centre) const {
    std::vector<Vec3> points;
    // One place more than needed here, for the closing point that `ToVerticles` adds.
    points.reserve(_anchors.size() + 1);
    for (const auto& anchor : _anchors) {
        points.push_back(centre + anchor->GetTransform().LocalPosition());
    }
    return points;
}

bool CellGenerator::Covers(Vec2 point) const {
    // Dividing by the radii turns the ellipse into a unit circle. With radii (2, 1), the point (1,
    // 0.5) becomes (0.5, 0.5), whose length of 0.71 is inside.
    return glm::length(point / _radii) <= 1;
}

std::vector<Vec3> CellGenerator::MergeWith(const CellGenerator& partner) const {
    // Brings the partner's centre into this cell's local space, where both rings are compared.
    const Vec3 centre =
        _parent->GetTransform().PointToLocal(partner._parent->GetTransform().Position());
    std::vector<Vec3> outline;
    bool hasArc = false;
    for (const Vec3& point : AnchorPoints(Vec3(0))) {
        if (!partner.Covers(point - centre)) outline.push_back(point);
        else if (!std::exchange(hasArc, true))
            AppendUncoveredArc(partner.AnchorPoints(centre), outline);
    }
    return outline;
}

void CellGenerator::AppendUncoveredArc(const std::vector<Vec3>& ring,
                                       std::vector<Vec3>& outline) const {
    const auto isCovered = [this](Vec3 point) { return Covers(point); };
    const auto enters = std::ranges::find_if(ring, isCovered);
    const auto leaves = std::find_if_not(enters, ring.end(), isCovered);
    // The arc must run from where the ring leaves this cell to where it enters it again. A ring
    // that starts inside has that stretch in one piece, perhaps with covered points at its end,
    // which the copy drops.
    if (enters == ring.begin()) {
        std::remove_copy_if(leaves, ring.end(), std::back_inserter(outline), isCovered);
    } else {
        // The ring starts outside, so its uncovered stretch wraps past the end. With points 2 and
        // 3 of six covered, the order is 4, 5, 0, 1. With none covered, the whole ring is added.
        outline.insert(outline.end(), leaves, ring.end());
        outline.insert(outline.end(), ring.begin(), enters);
    }
}

} // namespace ovelin::cellviews
