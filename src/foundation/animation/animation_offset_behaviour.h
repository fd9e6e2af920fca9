#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace ovelin::foundation {

/// Starts its object's animator part of the way into a state, so that twins do not move in step.
class AnimationOffsetBehaviour final : public Component {
public:
    /// From 0 to 1 over the state's clip.
    float Offset = 0;
    std::string StateName;

    void Fields(FieldList& fields) override {
        fields.Add("Offset", Offset).Add("StateName", StateName);
    }

protected:
    void OnStart() override { Object().RequireComponent<Animator>().Play(StateName, Offset); }
};

} // namespace ovelin::foundation
