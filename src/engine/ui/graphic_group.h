#pragma once

#include "engine/animation/animated_property.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic_modifier.h"

namespace ovelin::engine {

/// Fades every graphic on and below its object. They go on catching the pointer.
/// Clips can drive its "groupAlpha".
class GraphicGroup final : public Component, public IGraphicModifier, public IAnimatable {
public:
    float Alpha = 1;

    void Modify(Appearance& appearance) const override { appearance.Tint.A *= Alpha; }
    std::optional<AnimatedProperty> FindProperty(std::string_view name) override {
        return name == "groupAlpha" ? std::optional(NumberProperty(Alpha)) : std::nullopt;
    }
    void Fields(FieldList& fields) override { fields.Add("Alpha", Alpha); }
};

} // namespace ovelin::engine
