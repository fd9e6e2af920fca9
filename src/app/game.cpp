#include "app/game.h"

#include <filesystem>
#include <optional>

#include "app/match_launcher.h"
#include "app/root.h"
#include "board/board_components.h"
#include "campaign/campaign_components.h"
#include "cellviews/cellviews_components.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "foundation/foundation_components.h"
#include "match/match_components.h"
#include "match/setup/level_check.h"
#include "multiplayer/connection/master_server.h"
#include "multiplayer/multiplayer_components.h"

namespace ovelin::app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view AssetFolder = "Assets";

/// The file that a scene's name given on the command line means, with or without its extension.
std::optional<fs::path> FindSceneFile(const std::string& scene) {
    std::error_code ignored;
    for (fs::path file : {fs::path(scene), fs::path(scene + std::string(Scenes::Extension))}) {
        if (fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

/// The path by which scenes know a file that the assets hold, such as
/// "Assets/Levels/Part_1/Level1.scene". Nothing for a file of its own.
std::optional<std::string> FindAssetPath(const Assets& assets, const fs::path& file) {
    std::error_code ignored;
    // As it was typed and as the links lead, since either may pass through the assets' folder.
    for (const fs::path& form :
         {fs::absolute(file, ignored).lexically_normal(), fs::canonical(file, ignored)}) {
        for (fs::path folder = form.parent_path(); folder.has_relative_path();
             folder = folder.parent_path()) {
            if (folder.filename() != AssetFolder) continue;
            const std::string path =
                fmt::format("{}/{}", AssetFolder, form.lexically_relative(folder).generic_string());
            const auto found = assets.FindPath(path);
            if (found && fs::equivalent(*found, file, ignored)) return path;
        }
    }
    return std::nullopt;
}

/// A file of the assets is loaded by its asset path, the name by which its lesson knows it.
Scene LoadLevelScene(World& world, const std::string& scene) {
    Scenes& scenes = world.GetScenes();
    const auto file = FindSceneFile(scene);
    if (!file) return scenes.Load(scene);
    if (const auto path = FindAssetPath(world.GetAssets(), *file)) return scenes.Load(*path);

    LogWarning("{} is not among the game's assets, so it is played without a lesson", scene);
    return scenes.Load(scene, JsonView::Parse(ReadFile(*file), scene));
}

} // namespace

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

    const Scene level = LoadLevelScene(world, scene);
    // Now, since what the first frame throws is merely logged.
    match::CheckLevel(world.GetScenes(), level.Path);
}

} // namespace ovelin::app
