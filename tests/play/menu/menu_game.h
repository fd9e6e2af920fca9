#pragma once

#include <string>
#include <vector>

#include "campaign/loading/scene_loader.h"
#include "campaign/progress/campaign_interface.h"
#include "support/play/running_game.h"

namespace ovelin::test {

/// Such as "Assets/Levels/Part_2.1_Test/Level3.scene".
std::string LevelPath(int chapter, int number, bool isHard = false);

/// Three chapters as long as the real ones, whose levels are empty scenes without a match.
PlaySettings MenuSettings(PlaySettings settings = {});

/// The game at its main menu, for tests of the menus alone.
class MenuGame : public RunningGame {
public:
    explicit MenuGame(const PlaySettings& settings = {});

    /// Completes a chapter's first levels, and shows the menu anew.
    void Complete(int chapter, int levels);
    /// The name of the selected tile, such as "Tile1.4", once the strip has come to rest.
    std::string SelectedTile();
};

} // namespace ovelin::test
