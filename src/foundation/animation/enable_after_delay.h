/*
 * Hides `Target` on creation and shows it again from a routine that begins in `OnStart` and waits
 * for `Delay` seconds.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace ovelin::foundation {

/// Keeps another object hidden for the first `Delay` seconds.
class EnableAfterDelay final : public Component {
public:
    float Delay = 0;
    Handle<SceneObject> Target;

    void Fields(FieldList& fields) override { fields.Add("Delay", Delay).Add("Target", Target); }

protected:
    void OnCreate() override {
        // A component that is created disabled leaves the target as it is.
        if (IsEnabled()) Target->SetActive(false);
    }
    void OnStart() override { StartCoroutine(ActivateLater()); }

private:
    Routine ActivateLater() {
        WAIT(Seconds(Delay));
        // The target may have been destroyed during the wait.
        if (Target) Target->SetActive(true);
    }
};

} // namespace ovelin::foundation
