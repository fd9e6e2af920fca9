#pragma once

#include <vector>

#include "engine/assets/json_view.h"
#include "engine/scene/scene_object.h"

namespace ovelin::engine {

/// Builds objects from a scene or a template; docs/scenes.md describes the format.
///
/// The tree is built whole and apart from every scene, so a `DataError` leaves the world as it was
/// and no hook runs before all fields are set.
class SceneLoading {
public:
    static void BuildScene(SceneObject& root, const JsonView& scene);
    static void BuildInstance(SceneObject& object, const JsonView& objectTemplate);

private:
    /// Fields may name any object or component of their file, so they are read last.
    struct PendingFields {
        Component* Target;
        JsonView Json;
        SceneObject* FileRoot;
    };

    explicit SceneLoading(World& world) : _world(world) {}

    void Apply(SceneObject& object, const JsonView& json, SceneObject& fileRoot);
    void ApplyTemplate(SceneObject& object, const JsonView& name);
    void ApplyComponents(SceneObject& object, const JsonView& json, SceneObject& fileRoot);
    void ApplyChildren(SceneObject& parent, const JsonView& json, SceneObject& fileRoot);
    void ReadFields() const;

    World& _world;
    std::vector<PendingFields> _pending;
    int _templateDepth = 0;
};

} // namespace ovelin::engine
