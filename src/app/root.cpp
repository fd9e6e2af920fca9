#include "app/root.h"

#include "campaign/loading/scene_loader.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "foundation/sounds/ovelin_sounds.h"

namespace ovelin::app {
namespace {

constexpr int FramesPerSecond = 60;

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
    StartCoroutine(_compositionRoot.GetSceneLoader()->LoadFromTitle());
}

} // namespace ovelin::app
