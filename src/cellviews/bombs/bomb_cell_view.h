#pragma once

#include <memory>
#include <vector>

#include "cellviews/animation/idle.h"
#include "cellviews/cell_view_base.h"
#include "engine/render/meshes/lightning_bolt.h"

namespace ovelin::cellviews {

/// The view of a time bomb. It hums and sparks while it waits, and shows its count on track 1.
/// In a scene without a match camera it lies still until `Appear`.
class BombCellView final : public CellViewBase, public rules::IBombCellView {
public:
    static constexpr int LargestCount = 5;

    /// The spark on the waiting bomb, and the bolt of its blast.
    Handle<LightningBolt> StaticLightning;
    Handle<LightningBolt> DynamicLightning;
    /// The turns that are left.
    int Lifetime = 0;

    /// A count that the rig cannot show is an `InvalidOperationError`, and changes nothing.
    void Tick(int currentLevel) override;
    /// Its first step must come before the view's first frame, which it keeps hidden.
    Routine Appear() override;
    Routine Explode(std::vector<Handle<SceneObject>> targets) override;
    /// Throws: the rules set a struck bomb off with `Explode`.
    Routine ExplodeByBomb(Handle<rules::IBombCellView> bombCellView) override;

    void TryStartSoundLoop();

    void Fields(FieldList& fields) override;
    void Validate() const override;
    /// Its object needs a `RigRenderer`.
    void CheckParts() const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine PlayAppearance();
    void BeginWaiting();
    void PlaySound(const char* clipName) const;

    Handle<RigRenderer> _skeleton;
    std::shared_ptr<Idle> _idle;
    std::shared_ptr<foundation::LoopControl> _loop;
    bool _startWithDisabledRenderer = false;
    bool _isStarted = false;
};

} // namespace ovelin::cellviews
