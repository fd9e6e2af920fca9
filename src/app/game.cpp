#include "app/game.h"

#include <filesystem>

#include "app/match_launcher.h"
#include "app/root.h"
#include "board/board_components.h"
#include "campaign/campaign_components.h"
#include "cellviews/cellviews_components.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "foundation/foundation_components.h"
#include "match/match_components.h"
#include "match/setup/level_check.h"
#include "multiplayer/connection/master_server.h"
#include "multiplayer/multiplayer_components.h"

namespace ovelin::app {

void RegisterGameComponents(ComponentRegistry& registry) {
    foundation::RegisterFoundationComponents(registry);
    board::RegisterBoardComponents(registry);
    cellviews::RegisterCellViewsComponents(registry);
    campaign::RegisterCampaignComponents(registry);
    match::RegisterMatchComponents(registry);
    multiplayer::RegisterMultiplayerComponents(registry);
    registry.Register<MatchLauncher, Root>();
}

void StartGame(World& world, const std::optional<ServerAddress>& masterServer) {
    RegisterGameComponents(world.GetComponentRegistry());

    const std::vector<std::string> scenes = world.GetScenes().BuildList();
    if (scenes.empty()) throw DataError("Assets/SceneList.json lists no scene");
    world.GetScenes().Load(scenes.front());
    if (auto* root = world.GetScenes().FindComponent<Root>()) {
        root->Composition().Builder().RegisterInstance(
            std::make_shared<multiplayer::MasterServerSettings>(
                multiplayer::MasterServerSettings{masterServer}));
    }
}

void StartLevel(World& world, const std::string& scene) {
    RegisterGameComponents(world.GetComponentRegistry());

    Scenes& scenes = world.GetScenes();
    std::error_code ignored;
    const Scene level = std::filesystem::is_regular_file(scene, ignored)
                            ? scenes.Load(scene, JsonView::Parse(ReadFile(scene), scene))
                            : scenes.Load(scene);
    // Now, since what the first frame throws is merely logged.
    match::CheckLevel(scenes, level.Path);
}

} // namespace ovelin::app
