#pragma once

#include "engine/scene/component.h"

namespace ovelin::foundation {

/// Puts its object's text into capitals, once, at the end of its first frame.
class MakeAllCapsBehaviour final : public Component {
protected:
    void OnStart() override { StartCoroutine(Capitalise()); }

private:
    Routine Capitalise();
};

} // namespace ovelin::foundation
