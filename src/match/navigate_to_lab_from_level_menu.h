#pragma once

#include <memory>

namespace ovelin::campaign {
class SceneLoader;
}

namespace ovelin::match {

/// The command that leaves a level for the main menu.
class NavigateToLabFromLevelMenu {
public:
    explicit NavigateToLabFromLevelMenu(std::shared_ptr<campaign::SceneLoader> sceneLoader)
        : _sceneLoader(std::move(sceneLoader)) {}

    void Execute() const;

private:
    std::shared_ptr<campaign::SceneLoader> _sceneLoader;
};

} // namespace ovelin::match
