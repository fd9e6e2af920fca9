#pragma once

#include <memory>

#include "engine/container/container_builder.h"

namespace ovelin::campaign {
class ICurrentLevel;
class SceneLoader;
} // namespace ovelin::campaign

namespace ovelin::engine {
class SceneObject;
}

namespace ovelin::app {

/// Registers every service that lasts as long as the application, and builds their container, once,
/// in one of two ways. The container is disposed when the application quits.
class CompositionRoot {
public:
    static ContainerBuilder CreateBuilder();
    static void RegisterMultiplayer(ContainerBuilder& builder);
    static void RegisterLocalization(ContainerBuilder& builder);
    static void RegisterSocial(ContainerBuilder& builder);

    /// What is registered here before the build replaces the game's own services.
    ContainerBuilder& Builder() { return _builder; }
    /// Null before the build.
    const std::shared_ptr<Scope>& Container() const { return _container; }

    /// Builds the whole game, below the title scene's `Root`.
    std::shared_ptr<campaign::SceneLoader> GetSceneLoader();
    /// Builds the game without a campaign, and starts a match of the active scene.
    void BuildSingleMatch(const std::shared_ptr<campaign::ICurrentLevel>& launcher);

private:
    void DisposeOnQuit(SceneObject* parent) const;

    ContainerBuilder _builder = CreateBuilder();
    std::shared_ptr<Scope> _container;
};

} // namespace ovelin::app
