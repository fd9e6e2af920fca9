/*
 * Keeps the loaded scenes and the path of the active one, with the full path as each scene's key.
 * A scene is built below a new root outside the list, and Open then lists it and starts its hooks,
 * so a failed build leaves the list untouched. New objects and template instances are likewise
 * made apart and enter a scene through Place. While any scene is loaded, the active path names one
 * of them; Open, Unload and SetActive keep it so.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

// "Menu" and "Menu.scene" both give "Menu.scene", so either form finds the same scene.
std::string WithExtension(std::string_view path) {
    return fmt::format("{}{}", path, path.ends_with(Scenes::Extension) ? "" : Scenes::Extension);
}

} // namespace

std::vector<std::string> Scenes::BuildList() const {
    return FromJson<std::vector<std::string>>(_world.GetAssets().ReadJson("SceneList", ".json"));
}

Scene Scenes::Load(std::string_view path) {
    const std::string fullPath = WithExtension(path);
    const auto file = _world.GetAssets().FindPath(fullPath);
    if (!file) throw DataError(fmt::format("There is no scene \"{}\"", fullPath));
    return Load(fullPath, JsonView::Parse(ReadFile(*file), fullPath));
}

Scene Scenes::Load(std::string_view path, const JsonView& json) {
    if (IsLoaded(path)) throw InvalidOperationError(fmt::format("\"{}\" is loaded already", path));
    Scene scene = NewScene(path);
    SceneLoading::BuildScene(*scene.Root, json);
    return Open(std::move(scene));
}

void Scenes::Unload(std::string_view path) {
    if (!IsLoaded(path)) return;
    // A copy, because hooks run by DestroyNow may change the list; it also keeps the root alive to
    // the end of this call.
    const Scene scene = *FindScene(path);

    // Another scene takes over first, so that what the dying objects start does not die with them.
    if (_activePath == scene.Path) {
        const auto other = std::ranges::find_if(
            _scenes, [&scene](const Scene& candidate) { return candidate.Path != scene.Path; });
        if (other != _scenes.end()) _activePath = other->Path;
    }
    scene.Root->DestroyNow();
    // Goes by the state of the root, not by path. If a hook unloads this same scene again, the
    // inner DestroyNow returns at once and the scene stays listed until the outer call gets here.
    std::erase_if(_scenes, [](const Scene& loaded) { return loaded.Root->IsDestroyed(); });
    // They may also have loaded or unloaded scenes.
    if (!_scenes.empty() && !IsLoaded(_activePath)) _activePath = _scenes.front().Path;
}

// Looks at the list afresh each time, so scenes that dying objects load are unloaded as well.
void Scenes::UnloadAll() {
    while (!_scenes.empty()) Unload(std::string(_scenes.back().Path));
}

Operation Scenes::LoadAsync(std::string path) {
    return _world.Defer([this, path = std::move(path)] { Load(path); });
}

Operation Scenes::UnloadAsync(std::string path) {
    return _world.Defer([this, path = std::move(path)] { Unload(path); });
}

Operation Scenes::LoadTemplateAsync(std::string name) {
    return _world.Defer(
        [this, name = std::move(name)] { _world.GetAssets().Load<ObjectTemplate>(name); });
}

bool Scenes::IsLoaded(std::string_view path) const {
    return FindScene(path) != _scenes.end();
}

Scene Scenes::Active() {
    return _scenes.empty() ? Open(NewScene("Untitled")) : *FindScene(_activePath);
}

void Scenes::SetActive(std::string_view path) {
    if (!IsLoaded(path)) throw InvalidOperationError(fmt::format("\"{}\" is not loaded", path));
    // Stored with the extension because Unload compares it directly with Scene::Path.
    _activePath = WithExtension(path);
}

SceneObject& Scenes::CreateObject(std::string name, SceneObject* parent) {
    return Place(std::make_shared<SceneObject>(_world, std::move(name)), parent);
}

SceneObject& Scenes::Instantiate(const std::string& templateName, SceneObject* parent) {
    // The temporary shared pointer lasts until the call returns, so the template outlives the
    // hooks that run in it.
    return Instantiate(*_world.GetAssets().Load<ObjectTemplate>(templateName), parent);
}

SceneObject& Scenes::Instantiate(const ObjectTemplate& source, SceneObject* parent) {
    const auto object = std::make_shared<SceneObject>(_world, source.Name());
    // The object has no parent yet, so a DataError here simply drops the unfinished tree.
    SceneLoading::BuildInstance(*object, source.Json());
    return Place(object, parent);
}

SceneObject* Scenes::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    Visit(Inactive::Skip, [&](SceneObject& object) {
        // Visit cannot be stopped early, so the test for an earlier find keeps the first match.
        if (!found && object.Tag == tag) found = &object;
    });
    return found;
}

void Scenes::Visit(Inactive inactive, const std::function<void(SceneObject&)>& visit) const {
    for (const Scene& scene : _scenes) {
        for (const auto& top : scene.Root->Children()) {
            // SceneObject::Visit does not test the object it starts from, so top objects are
            // tested here. The scene roots themselves are not visited.
            if (top->IsSearched(inactive)) top->Visit(inactive, visit);
        }
    }
}

std::vector<Scene>::const_iterator Scenes::FindScene(std::string_view path) const {
    return std::ranges::find(_scenes, WithExtension(path), &Scene::Path);
}

Scene Scenes::NewScene(std::string_view path) {
    std::string fullPath = WithExtension(path);
    auto root = std::make_shared<SceneObject>(_world, std::filesystem::path(fullPath).stem());
    // Without this flag an object that has no parent counts as inactive, and so would the whole
    // scene.
    root->_isSceneRoot = true;
    return {std::move(fullPath), std::move(root)};
}

Scene Scenes::Open(Scene scene) {
    // The scene is listed, and made active if it is the first, before any hook runs, so an
    // OnCreate can already find it or create objects in it.
    if (_scenes.empty()) _activePath = scene.Path;
    _scenes.push_back(scene);
    scene.Root->UpdateActivity();
    return scene;
}

SceneObject& Scenes::Place(const std::shared_ptr<SceneObject>& object, SceneObject* parent) {
    // Keeping the local placement makes a template's position relative to the parent. SetParent
    // also updates activity, which is when the hooks of a new instance first run.
    object->SetParent(parent ? parent : Active().Root.get(), Keep::LocalPlacement);
    return *object;
}

} // namespace ovelin::engine
