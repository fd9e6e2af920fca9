#pragma once

#include "engine/ui/rect_transform.h"

namespace ovelin::campaign {

/// The line that shows how much of the selected chapter is done. Only narrow screens have it; wide
/// ones show an ornament instead.
class ProgressBar final : public Component {
public:
    /// All that is seen of the bar.
    Handle<SceneObject> Track;
    Handle<RectTransform> Line;
    /// The part of the line that grows, between its two ends.
    Handle<RectTransform> LineMiddle;
    Handle<SceneObject> LogoOnTheRight;
    float FullMiddleWidth = 854;
    /// From 0 to 1.
    float Progress = 0;

    void Fields(FieldList& fields) override;

private:
    void OnFrame() override;
};

} // namespace ovelin::campaign
