#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace ovelin::foundation {

/// Something that a camera's picture is copied through while it is enabled.
class IFullScreenEffect {
public:
    virtual ~IFullScreenEffect() = default;

    /// With its inputs up to date.
    virtual const std::shared_ptr<engine::Material>& Material() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
};

/// A full-screen effect on a camera's object, with its own copy of a material.
class ImageEffect : public Component, public IFullScreenEffect {
public:
    const std::shared_ptr<engine::Material>& Material() override;
    bool IsEnabled() const override { return Component::IsEnabled(); }
    void SetEnabled(bool isEnabled) override { Component::SetEnabled(isEnabled); }

protected:
    explicit ImageEffect(std::string materialName) : _materialName(std::move(materialName)) {}

    /// Whoever overrides this calls it too.
    void OnCreate() override;
    virtual void PushInputs(engine::Material& material) const = 0;

private:
    std::string _materialName;
    std::shared_ptr<engine::Material> _material;
};

} // namespace ovelin::foundation
