#pragma once

#include "engine/scene/scene_object.h"

namespace ovelin::foundation {

/// Hides its object the first time that it is active.
class DisableOnAwake final : public Component {
protected:
    void OnCreate() override { Object().SetActive(false); }
};

} // namespace ovelin::foundation
