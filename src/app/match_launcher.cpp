/*
 * Builds the game around a level that has no `Root` in its scenes, with this component as the
 * container's current level, and then opens the transition if the scene has one.
 */
#include "app/match_launcher.h"

#include "app/composition_root.h"
#include "app/root.h"
#include "engine/scene/world.h"
#include "foundation/cameras/transition_image_effect.h"

namespace ovelin::app {

std::string MatchLauncher::LoadedScene() const {
    return GetWorld().GetScenes().Active().Name();
}

void MatchLauncher::OnStart() {
    const Scenes& scenes = GetWorld().GetScenes();
    if (scenes.FindComponent<Root>()) return;

    CompositionRoot().BuildSingleMatch(Share(*this));
    if (auto* transition = scenes.FindComponent<foundation::TransitionImageEffect>())
        StartCoroutine(transition->Expand());
}

} // namespace ovelin::app
