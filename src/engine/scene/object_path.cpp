/*
 * Translates between references to scene objects and the paths that stand for them in JSON.
 * Reading starts at the context's owner, or at its root after a leading slash; writing gives a
 * path relative to the owner.
 */
#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace ovelin::engine::detail {

SceneObject& ReadObjectPath(const JsonView& json, const JsonContext& context) {
    std::string_view path = json.AsString();
    SceneObject* start = context.Owner;
    if (path.starts_with('/')) {
        start = context.Root;
        path.remove_prefix(1);
    }
    if (!start) json.Fail("a scene object cannot be named here");

    SceneObject* found = start->Find(path);
    if (!found) {
        const std::string_view firstName = path.substr(0, path.find('/'));
        // When the direct path fails, the first name may lie deeper: for "Arm/Hand", "Arm" is
        // searched for below the start and the rest is followed from there.
        if (SceneObject* below = start->FindBelow(firstName)) {
            found = below->Find(path.substr(firstName.size()));
        }
    }
    if (!found) json.Fail(fmt::format("there is no object \"{}\"", json.AsString()));
    return *found;
}

void WriteObjectPath(JsonWriter& writer, const SceneObject* target, const JsonContext& context) {
    if (!target) return writer.Null();

    std::string path = ".";
    const SceneObject* shared = context.Owner;
    // Climbs to the nearest object that is the target or has it below. From A/B to its sibling A/C
    // that is one step, giving "./.." and then "./../C", written as "../C".
    for (; shared && shared != target && !target->IsBelow(*shared); shared = shared->Parent()) {
        path += "/..";
    }
    const std::size_t sharedLength = shared ? shared->Path().size() + 1 : 0;
    if (shared != target) path.append("/").append(target->Path().substr(sharedLength));
    // The owner itself stays ".", which has no "./" to remove.
    writer.String(path.starts_with("./") ? path.substr(2) : path);
}

void FailMissingComponent(const JsonView& json, const std::type_info& type) {
    json.Fail(fmt::format("\"{}\" has no {}", json.AsString(), TypeName(type)));
}

} // namespace ovelin::engine::detail
