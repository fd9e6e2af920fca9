/*
 * Sets up a world that knows the component types of the engine and the game before any level is
 * loaded, and then swaps levels in it.
 */
#include "levels/authoring/workbench.h"

#include "app/game.h"
#include "engine/animation/animation_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"

namespace ovelin::levels {

Workbench::Workbench(const std::filesystem::path& root) : _world({root}) {
    _world.LogSink = [](LogLevel level, std::string_view message) {
        if (level != LogLevel::Information) WriteToStandardError(level, message);
    };

    ComponentRegistry& registry = _world.GetComponentRegistry();
    RegisterAnimationComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    app::RegisterGameComponents(registry);
}

void Workbench::Load(const std::string& path, const std::string& text) {
    // The open level goes before the text is parsed, so a text that fails to parse leaves none
    // open.
    GetScenes().UnloadAll();
    GetScenes().Load(path, JsonView::Parse(text, path));
}

} // namespace ovelin::levels
