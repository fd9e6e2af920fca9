#pragma once

#include "cellviews/scene_object_view_base.h"
#include "engine/skeleton/rig_renderer.h"

namespace ovelin::cellviews {

/// The base of the views that have a rig. The fades and `SetAlpha` act on the rig of the view's own
/// object; where there is none they do nothing, and `SetAlpha` gives 0.
class CellViewBase : public SceneObjectViewBase, public rules::ICellViewBase {
public:
    /// The draw order of a resident at rest.
    static constexpr int RestingOrder = 2;
    static constexpr float FadeDuration = 0.25f;

    /// A short hop, as when something lands next to it.
    void Tremble() override;
    Routine FadeOut() override;
    Routine FadeIn(float targetAlpha) override;
    float SetAlpha(float alpha) override;

    static Routine FadeOutSkeleton(const Handle<RigRenderer>& skeleton);

private:
    RigRenderer* FindSkeleton() const;
};

} // namespace ovelin::cellviews
