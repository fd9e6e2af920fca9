/*
 * Makes objects in the scenes of the current world, either from a named template or empty, and
 * does the untyped part of the header's function templates.
 */
#include "foundation/helpers/scene_object_creation.h"

#include "engine/scene/object_template.h"
#include "engine/scene/world.h"

namespace ovelin::foundation::SceneObjectCreation {

// Needs a current world, which threads other than the main one do not have.
SceneObject& CreateFromResource(const std::string& templateName, SceneObject* parent) {
    return World::Current().GetScenes().Instantiate(templateName, parent);
}

SceneObject& detail::CreateOrReport(const std::string& templateName) {
    // This only adds a log entry; the call below still runs and throws for the missing template.
    if (!World::Current().GetAssets().FindFile(templateName, ObjectTemplate::Extension)) {
        LogError("Cannot find resource{}", templateName);
    }
    return CreateFromResource(templateName);
}

SceneObject& detail::CreateEmpty(std::string name) {
    return World::Current().GetScenes().CreateObject(std::move(name));
}

} // namespace ovelin::foundation::SceneObjectCreation
