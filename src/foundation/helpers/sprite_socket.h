#pragma once

#include "engine/assets/json_codecs.h"
#include "engine/scene/component.h"

namespace ovelin::foundation {

/// Settings for tracing a socket's outline from a sprite. Scenes may carry them; play ignores them.
class SpriteSocket final : public Component {
public:
    float Tolerance = 0.5f;
    float AlphaTreshold = 0.05f;

    void Fields(FieldList& fields) override {
        fields.Add("Tolerance", Tolerance).Add("AlphaTreshold", AlphaTreshold);
    }
};

} // namespace ovelin::foundation
