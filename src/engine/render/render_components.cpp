/*
 * Hands the concrete render components to a registry in one call. A new component has to join the
 * list to be registered here; `Renderer` cannot, being abstract.
 */
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/meshes/lightning_bolt.h"
#include "engine/render/meshes/line_renderer.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/particle_system.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/component_registry.h"

namespace ovelin::engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera, LightningBolt, LineRenderer, MeshFilter, MeshRenderer, ParticleSystem,
                      SpriteRenderer>();
}

} // namespace ovelin::engine
