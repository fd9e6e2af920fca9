/*
 * Asks the scene loader for the lab, with the collapse switched on.
 */
#include "match/navigate_to_lab_from_level_menu.h"

#include "campaign/loading/scene_loader.h"

namespace ovelin::match {

void NavigateToLabFromLevelMenu::Execute() const {
    _sceneLoader->LoadLab(/*withCollapse=*/true);
}

} // namespace ovelin::match
