#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/layout/axis.h"
#include "engine/ui/layout/measurable.h"
#include "engine/ui/rect_transform.h"

namespace ovelin::engine {

/// Lines up its active children at their own sizes: rightwards, or downwards.
/// It leaves alone those without a rectangle and those that stretch along the line, such as a
/// background.
class LayoutGroup final : public Component, public IMeasurable {
public:
    Axis Direction = Axis::Horizontal;
    float Spacing = 0;
    /// At the left, bottom, right and top.
    Vec4 Padding{0};
    Alignment Align = Alignment::Center;

    /// Done in every frame's layout, when all sizes are known.
    void Arrange();

    Vec2 Measure(float maxWidth) override;
    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;

private:
    const std::vector<RectTransform*>& Items();
    Vec2 SizeOfItems();

    Handle<RectTransform> _rect;
    std::vector<RectTransform*> _items;
    std::optional<std::uint64_t> _itemsVersion;
};

} // namespace ovelin::engine
