#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace ovelin::engine {

class ObjectTemplate;

/// A loaded scene.
struct Scene {
    /// Such as "Assets/Scenes/MainMenu.scene".
    std::string Path;
    /// Holds the scene's top objects as its children. It is named after the scene's file.
    std::shared_ptr<SceneObject> Root;

    const std::string& Name() const { return Root->Name; }
};

/// The loaded scenes of a world, and the making and finding of their objects.
/// A scene is named by its file's path from the asset root, with or without the extension.
class Scenes {
public:
    static constexpr std::string_view Extension = ".scene";

    explicit Scenes(World& world) : _world(world) {}

    /// The paths in `Assets/SceneList.json`: the scenes of the build, in order.
    std::vector<std::string> BuildList() const;

    /// Loads a scene beside the others; the first one becomes active. A `DataError` changes
    /// nothing.
    Scene Load(std::string_view path);
    /// The same from JSON that came from anywhere.
    Scene Load(std::string_view path, const JsonView& json);
    /// Destroys the scene's objects now. A scene that is not loaded is ignored.
    void Unload(std::string_view path);
    void UnloadAll();

    /// Do the same at the beginning of the next frame.
    Operation LoadAsync(std::string path);
    Operation UnloadAsync(std::string path);
    /// Reads a template, so that making instances of it reads no file.
    Operation LoadTemplateAsync(std::string name);

    const std::vector<Scene>& Loaded() const { return _scenes; }
    bool IsLoaded(std::string_view path) const;
    /// The scene that gets new objects without a parent. An empty one is begun if none is loaded.
    Scene Active();
    void SetActive(std::string_view path);

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Makes an instance with the template's local placement. Its hooks first run below `parent`.
    /// Throws `DataError` when the template is missing or damaged.
    SceneObject& Instantiate(const std::string& templateName, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const ObjectTemplate& source, SceneObject* parent = nullptr);

    /// The first active object with that tag, or null.
    SceneObject* FindWithTag(std::string_view tag) const;

    /// The first component of a kind in any loaded scene, or null.
    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const {
        for (const Scene& scene : _scenes) {
            if (T* found = scene.Root->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    /// All components of a kind, scene by scene and parents first.
    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Visit(inactive, [&found](SceneObject& object) { object.Collect(found); });
        return found;
    }

    /// Calls `visit` for every object of every scene. It must not change the trees.
    void Visit(Inactive inactive, const std::function<void(SceneObject&)>& visit) const;

private:
    std::vector<Scene>::const_iterator FindScene(std::string_view path) const;
    Scene NewScene(std::string_view path);
    Scene Open(Scene scene);
    SceneObject& Place(const std::shared_ptr<SceneObject>& object, SceneObject* parent);

    World& _world;
    std::vector<Scene> _scenes;
    std::string _activePath;
};

} // namespace ovelin::engine
