#include "app/root.h"

#include "campaign/loading/scene_loader.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "foundation/sounds/ovelin_sounds.h"

namespace ovelin::app {
namespace {

constexpr int FramesPerSecond = 60;

/// The levels' previews, which are named after their scenes' paths, are many; the instructions'
/// pictures are large.
bool IsSeldomSeen(const std::string& sprite) {
    return sprite.ends_with(Scenes::Extension) || sprite.ends_with("Instruction");
}

/// Draws the art once now, so that no picture is made in the middle of play.
void PreloadSprites(World& world) {
    std::vector<std::string> names = world.GetAssets().Names(".svg");
    std::erase_if(names, IsSeldomSeen);
    Graphics::Of(world).PreloadSprites(names);
}

} // namespace

void Root::OnCreate() {
    auto& window = GetWorld().Get<Window>();
    window.SetTargetFrameRate(FramesPerSecond);
    window.SetVerticalSync(false);
    Window::SetKeepsScreenAwake(true);
}

void Root::OnStart() {
    World& world = GetWorld();
    if (auto* sounds = world.GetScenes().FindComponent<foundation::OvelinSounds>()) {
        sounds->PlayMusic("Lab");
    }
    if (Graphics::Of(world).DrawsScreen) PreloadSprites(world);
    StartCoroutine(_compositionRoot.GetSceneLoader()->LoadFromTitle());
}

} // namespace ovelin::app
