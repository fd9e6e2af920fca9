/*
 * Works out a rectangle from the parent's rectangle, the anchors and the margins, and keeps the
 * Transform in step with it. Changes run through Place, which writes the position, stores the
 * results and passes a changed rectangle on to the children. A move made directly on the Transform
 * is not reported here: WasMoved finds it by comparing with what Place last wrote.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

namespace ovelin::engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* found = object.GetComponent<RectTransform>();
    return found ? *found : object.AddComponent<RectTransform>(Anchors::Fill());
}

Vec2 RectTransform::AnchoredPosition() const {
    // With the reference at 100 and the transform moved to 150 from outside, the anchored position
    // reads as 50.
    return WasMoved() ? Vec2(GetTransform().LocalPosition()) - _reference : _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Place(position);
}

void RectTransform::SetAnchors(Anchors anchors) {
    if (anchors == _anchors) return;
    // An unset pivot is the middle of the anchors, so it is pinned before they change. The
    // anchored position is still read against the old reference, and so it is kept.
    _pivot = Pivot();
    _anchors = anchors;
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Place(AnchoredPosition());
}

Rect RectTransform::LocalRect() const {
    // Before creation the stored rectangle may be out of date, so it is computed from the parent
    // each time.
    return _isFollowingParent && _rect ? *_rect : RectWithin(AnchoredRegion());
}

void RectTransform::SetSize(Vec2 size) {
    // A size of 200 in a region 300 wide stores -100. If the region grows to 400, the width
    // becomes 300.
    _extraSize = size - AnchoredRegion().Size();
    Place(AnchoredPosition());
}

void RectTransform::SetSize(int axis, float size) {
    _extraSize[axis] = size - AnchoredRegion().Size()[axis];
    Place(AnchoredPosition());
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Transform& place = GetTransform();
    return {place.PointToWorld({rect.Min, 0}), place.PointToWorld({rect.Min.x, rect.Max.y, 0}),
            place.PointToWorld({rect.Max, 0}), place.PointToWorld({rect.Max.x, rect.Min.y, 0})};
}

std::optional<AnimatedProperty> RectTransform::FindProperty(std::string_view name) {
    if (name != "anchoredPosition") return {};
    return AnimatedProperty{[this] { return Vec4(AnchoredPosition(), 0, 0); },
                            [this](Vec4 position) { SetAnchoredPosition(Vec2(position)); }};
}

void RectTransform::Fields(FieldList& fields) {
    fields.Add("Anchor", _anchors)
        .Add("Pivot", _pivot)
        .Add("Size", _extraSize)
        .Add("Margins", _margins);
}

void RectTransform::OnCreate() {
    _isFollowingParent = true;
    // Until the first Place the reference is zero, so a position already set on the transform is
    // taken as the anchored position.
    Place(AnchoredPosition());
}

void RectTransform::OnParentChanged() {
    // A transform that was moved to keep its place in the world stays where it was put.
    if (WasMoved()) _reference = ReferenceWithin(AnchoredRegion());
    // After a move, the new reference makes this write the same local position back. Otherwise the
    // anchored position is kept and the object follows its new parent.
    Place(AnchoredPosition());
}

Rect RectTransform::AnchoredRegion() const {
    const SceneObject* parentObject = Object().Parent();
    const auto* parent = parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;
    const Rect outer = parent ? parent->LocalRect() : Rect{};
    return {outer.Min + outer.Size() * _anchors.Min + Vec2(_margins.x, _margins.y),
            outer.Min + outer.Size() * _anchors.Max - Vec2(_margins.z, _margins.w)};
}

Rect RectTransform::RectWithin(const Rect& region) const {
    const Vec2 size = region.Size() + _extraSize;
    // The pivot is the origin: a size of 100 by 40 with the pivot (0.5, 0) spans (-50, 0) to (50,
    // 40).
    return {-Pivot() * size, (1.0f - Pivot()) * size};
}

Vec2 RectTransform::ReferenceWithin(const Rect& region) const {
    return region.Min + region.Size() * Pivot();
}

bool RectTransform::WasMoved() const {
    return Vec2(GetTransform().LocalPosition()) != _localPosition;
}

void RectTransform::Place(Vec2 anchoredPosition) {
    const Rect region = AnchoredRegion();
    _anchoredPosition = anchoredPosition;
    _reference = ReferenceWithin(region);
    _localPosition = _reference + anchoredPosition;
    GetTransform().SetLocalPosition({_localPosition, GetTransform().LocalPosition().z});

    const Rect rect = RectWithin(region);
    // Children depend on this object through its rectangle alone, so an equal one ends the
    // descent. The new one is stored first because they read it while being placed.
    if (std::exchange(_rect, rect) == rect) return;
    for (const auto& child : Object().Children()) {
        if (auto* below = child->GetComponent<RectTransform>()) {
            below->Place(below->AnchoredPosition());
        }
    }
}

} // namespace ovelin::engine
