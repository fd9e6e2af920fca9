#pragma once

#include <string>

#include "campaign/loading/scene_loader.h"
#include "engine/scene/component.h"

namespace ovelin::app {

/// Starts a match of its level when that was opened on its own, with no title scene and no
/// campaign. Below a `Root` it does nothing: the scene loader starts the level.
class MatchLauncher final : public Component, public campaign::ICurrentLevel {
public:
    std::string LoadedScene() const override;

private:
    void OnStart() override;
};

} // namespace ovelin::app
