#include "app/game.h"

#include "app/root.h"
#include "board/board_components.h"
#include "campaign/campaign_components.h"
#include "cellviews/cellviews_components.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "foundation/foundation_components.h"
#include "match/match_components.h"

namespace ovelin::app {

void RegisterGameComponents(ComponentRegistry& registry) {
    foundation::RegisterFoundationComponents(registry);
    board::RegisterBoardComponents(registry);
    cellviews::RegisterCellViewsComponents(registry);
    campaign::RegisterCampaignComponents(registry);
    match::RegisterMatchComponents(registry);
    registry.Register<Root>();
}

void StartGame(World& world) {
    RegisterGameComponents(world.GetComponentRegistry());

    const std::vector<std::string> scenes = world.GetScenes().BuildList();
    if (scenes.empty()) throw DataError("Assets/SceneList.json lists no scene");
    world.GetScenes().Load(scenes.front());
}

} // namespace ovelin::app
