/*
 * Enters a renderer in its world's `Graphics` while it is enabled, and gives it a material of its
 * own on demand.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace ovelin::engine {

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    // An assigned material differs from the remembered copy, so it is copied afresh.
    if (!SharedMaterial || SharedMaterial != _ownMaterial.lock()) {
        SharedMaterial = SharedMaterial ? SharedMaterial->Copy() : std::make_shared<Material>();
        _ownMaterial = SharedMaterial;
    }
    return SharedMaterial;
}

bool Renderer::IsSeenBy(const Camera* camera) const {
    return camera && camera->Sees(Object().Layer);
}

float Renderer::SortingDepth() const {
    return GetTransform().Position().z;
}

void Renderer::Fields(FieldList& fields) {
    fields.Add("SortingOrder", SortingOrder).Add("Material", SharedMaterial);
}

void Renderer::OnEnable() {
    // Only the first enabling takes a serial, so the drawing order survives being disabled.
    if (!_graphics) {
        _graphics = &Graphics::Of(GetWorld());
        _serial = ++_graphics->_lastSerial;
    }
    _graphics->_renderers.push_back(this);
}

void Renderer::OnDisable() {
    if (_graphics) std::erase(_graphics->_renderers, this);
}

} // namespace ovelin::engine
