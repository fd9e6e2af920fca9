#pragma once

#include "engine/skeleton/rig_host.h"
#include "engine/ui/graphic.h"

namespace ovelin::engine {

/// Animates and draws a rig on a canvas, with the rig's origin at its object's pivot.
class RigGraphic final : public Graphic, public RigHost {
public:
    explicit RigGraphic(std::shared_ptr<RigData> data = nullptr);

    /// Canvas units to one of the rig's. The default shows its sprites as large as images are.
    float Scale = 100;

    float UnitLength() const override { return Scale; }
    void Draw(DrawList& list, Color tint) override;
    void Fields(FieldList& fields) override;
    void Validate() const override { ValidateRig(); }

protected:
    void OnAnimate() override;
    void OnDestroy() override { EndRig(); }
};

} // namespace ovelin::engine
