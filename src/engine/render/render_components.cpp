#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/lightning_bolt.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"

namespace ovelin::engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera, LightningBolt, LineRenderer, MeshFilter, MeshRenderer, ParticleSystem,
                      SpriteRenderer>();
}

} // namespace ovelin::engine
