/*
 * Places a group's children one after another inside its padding and measures the room they need.
 * Arrange and Measure both rest on SizeOfItems, which walks the cached list from Items. Arrange
 * moves the items and leaves their sizes alone, so the sizes must be settled before it runs.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

bool Stretches(const RectTransform& item, int axis) {
    return item.GetAnchors().Min[axis] != item.GetAnchors().Max[axis];
}

} // namespace

void LayoutGroup::Arrange() {
    const int along = IndexOf(Direction);
    const Rect outer = _rect->LocalRect();
    const Rect inner{outer.Min + Vec2(Padding.x, Padding.y),
                     outer.Max - Vec2(Padding.z, Padding.w)};
    const Vec2 fraction = FractionOf(Align);
    const float length = SizeOfItems()[along];
    const float start = inner.Min[along] + (inner.Size()[along] - length) * fraction[along];

    float taken = 0;
    for (RectTransform* item : Items()) {
        const Rect rect = item->LocalRect();
        const float extent = rect.Size()[along];
        Vec2 corner = inner.Min + (inner.Size() - rect.Size()) * fraction;
        // The y axis points up, so a column counts down from its top. Heights 30 and 20 with a
        // spacing of 10 give a length of 60: the first item starts at 60 - 0 - 30 = 30, the second
        // at 60 - 40 - 20 = 0.
        corner[along] = start + (Direction == Axis::Horizontal ? taken : length - taken - extent);
        taken += extent + Spacing;

        Transform& place = item->GetTransform();
        // The position is that of the item's pivot, so its rectangle's Min is taken off to bring
        // the lower left corner to `corner`.
        place.SetLocalPosition({corner - rect.Min, place.LocalPosition().z});
    }
}

Vec2 LayoutGroup::Measure(float /*maxWidth*/) {
    return SizeOfItems() + Vec2(Padding.x + Padding.z, Padding.y + Padding.w);
}

void LayoutGroup::Fields(FieldList& fields) {
    fields.Add("Direction", Direction)
        .Add("Spacing", Spacing)
        .Add("Padding", Padding)
        .Add("Align", Align);
}

void LayoutGroup::OnCreate() {
    _rect = RectTransform::Of(Object());
}

const std::vector<RectTransform*>& LayoutGroup::Items() {
    const std::uint64_t version = GetWorld().HierarchyVersion();
    // The raw pointers are reused just as long as the world's hierarchy version stays the same.
    if (std::exchange(_itemsVersion, version) == version) return _items;

    _items.clear();
    for (const auto& child : Object().Children()) {
        auto* item = child->IsActive() ? child->GetComponent<RectTransform>() : nullptr;
        if (item && !Stretches(*item, IndexOf(Direction))) _items.push_back(item);
    }
    return _items;
}

Vec2 LayoutGroup::SizeOfItems() {
    const int along = IndexOf(Direction);
    const int across = 1 - along;
    Vec2 size(0);
    for (const RectTransform* item : Items()) {
        size[along] += item->Size()[along] + Spacing;
        // An item that stretches across the line takes that size from this group, so counting it
        // would feed the group's size back into itself.
        if (!Stretches(*item, across)) size[across] = std::max(size[across], item->Size()[across]);
    }
    // Spacing was added after each item, but the last has no gap behind it.
    if (!Items().empty()) size[along] -= Spacing;
    return size;
}

} // namespace ovelin::engine
