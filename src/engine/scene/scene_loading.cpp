/*
 * Turns scene and template JSON into object trees in two phases. The first walks the JSON, makes
 * or finds each object and component, and queues the components' fields; the second reads that
 * queue, validates the components and checks their parts. One SceneLoading serves one build and
 * carries the queue and the template depth through the recursion. Nothing here updates activity;
 * that follows when the finished tree is opened or placed.
 */
#include "engine/scene/scene_loading.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

// Templates may nest 16 deep: the first is entered at depth 0, and a seventeenth inside the others
// fails. Only nesting counts, so siblings that use the same template do not add up.
constexpr int MaxTemplateDepth = 16;
constexpr int LastLayer = 31;

/// One number turns in the plane; three turn about every axis.
Quat ReadRotation(const JsonView& json) {
    return json.IsNumber() ? RotationAboutZ(json.AsFloat())
                           : RotationFromAngles(FromJson<Vec3>(json));
}

/// One number scales evenly.
Vec3 ReadScale(const JsonView& json) {
    // The codec starts from 1 on every axis, not from a scale that a template has set, whereas
    // ReadPosition starts from the present position.
    Vec3 scale(json.IsNumber() ? json.AsFloat() : 1);
    if (!json.IsNumber()) JsonCodec<Vec3>::Read(json, scale, {});
    return scale;
}

Vec3 ReadPosition(const JsonView& json, Vec3 position) {
    JsonCodec<Vec3>::Read(json, position, {});
    return position;
}

// Matches the exact class only; a component derived from the wanted class is passed over.
Component* FindOfClass(const SceneObject& object, const std::type_info& type) {
    for (const auto& component : object.Components()) {
        if (const Component& candidate = *component; typeid(candidate) == type)
            return component.get();
    }
    return nullptr;
}

} // namespace

void SceneLoading::BuildScene(SceneObject& root, const JsonView& scene) {
    for (const auto& [key, value] : scene.Members()) {
        if (key != "objects") value.Fail(fmt::format("unknown key \"{}\"", key));
    }
    SceneLoading loading(root.GetWorld());
    loading.ApplyChildren(root, scene.At("objects"), root);
    loading.ReadFields();
}

void SceneLoading::BuildInstance(SceneObject& object, const JsonView& objectTemplate) {
    SceneLoading loading(object.GetWorld());
    loading.Apply(object, objectTemplate, object);
    loading.ReadFields();
}

void SceneLoading::Apply(SceneObject& object, const JsonView& json, SceneObject& fileRoot) {
    // The template goes first, wherever its key stands, so that the other keys override it: layer
    // 3 there and layer 5 here gives 5.
    if (const auto name = json.Find("template")) ApplyTemplate(object, *name);

    Transform& place = object.GetTransform();
    for (const auto& [key, value] : json.Members()) {
        if (key == "name") object.Name = value.AsString();
        else if (key == "tag") object.Tag = value.AsString();
        else if (key == "layer") object.Layer = static_cast<int>(value.AsInteger(0, LastLayer));
        else if (key == "active") object._isActiveSelf = value.AsBool();
        else if (key == "position")
            place.SetLocalPosition(ReadPosition(value, place.LocalPosition()));
        else if (key == "rotation") place.SetLocalRotation(ReadRotation(value));
        else if (key == "scale") place.SetLocalScale(ReadScale(value));
        else if (key == "components") ApplyComponents(object, value, fileRoot);
        else if (key == "children") ApplyChildren(object, value, fileRoot);
        else if (key != "template") value.Fail(fmt::format("unknown key \"{}\"", key));
    }
}

void SceneLoading::ApplyTemplate(SceneObject& object, const JsonView& name) {
    if (_templateDepth == MaxTemplateDepth) name.Fail("the template contains itself");
    const auto source = FromJson<std::shared_ptr<ObjectTemplate>>(name, {&_world.GetAssets()});
    if (!source) name.Fail("expected the name of a template");

    // Only an unnamed object takes the template's name. If template A itself uses template B, the
    // object is called A by the time B is applied, and a "name" key still replaces that later.
    if (object.Name.empty()) object.Name = source->Name();
    ++_templateDepth;
    // The object is passed as its own file root, so "/Board" written in the template starts here
    // and not at the top of the file that uses it.
    Apply(object, source->Json(), object);
    --_templateDepth;
}

void SceneLoading::ApplyComponents(SceneObject& object, const JsonView& json,
                                   SceneObject& fileRoot) {
    for (const auto& [className, fields] : json.Members()) {
        const std::shared_ptr<Component> made = _world.GetComponentRegistry().Create(className);
        if (!made) fields.Fail(fmt::format("unknown component \"{}\"", className));

        // One that the template has already is changed, not added again.
        const Component& sample = *made;
        Component* target = FindOfClass(object, typeid(sample));
        if (!target) {
            object.Adopt(made);
            target = made.get();
        }
        // A component that both a template and its user mention is queued twice, each time with
        // the root of the file that wrote the fields. The template's entry comes first, so its
        // user's values are read over it.
        _pending.push_back({target, fields, &fileRoot});
    }
}

void SceneLoading::ApplyChildren(SceneObject& parent, const JsonView& json, SceneObject& fileRoot) {
    // A copy from before this list is applied, so only children that came from a template can be
    // matched. Two new items named "Icon" make two children, while an item named like an inherited
    // child changes that one.
    const SceneObject::ObjectList inherited = parent.Children();
    for (const JsonView& item : json.Items()) {
        const auto name = item.Find("name");
        const auto changed =
            name ? std::ranges::find(inherited, name->AsString(), &SceneObject::Name)
                 : inherited.end();
        if (changed != inherited.end()) {
            Apply(**changed, item, fileRoot);
            continue;
        }
        // The name starts empty because ApplyTemplate fills in only an empty one.
        const auto child = std::make_shared<SceneObject>(_world, "");
        child->Link(parent);
        Apply(*child, item, fileRoot);
    }
}

void SceneLoading::ReadFields() const {
    for (const auto& [target, json, fileRoot] : _pending) {
        FieldList fields;
        fields.Add("Enabled", target->_isEnabled);
        target->Fields(fields);
        fields.Read(json, {&_world.GetAssets(), &target->Object(), fileRoot});
    }
    // Backwards, so that an error names the last place that set the component's fields.
    for (auto pending = _pending.rbegin(); pending != _pending.rend(); ++pending) {
        // All entries have been read by now, so a component queued twice is judged by its final
        // values, not by the template's share alone.
        try {
            pending->Target->Validate();
        } catch (const DataError& error) {
            pending->Json.Fail(error.what());
        }
    }
    // Once every component has its fields, since a part may be another component.
    for (auto pending = _pending.rbegin(); pending != _pending.rend(); ++pending) {
        try {
            pending->Target->CheckParts();
        } catch (const DataError& error) {
            pending->Json.Fail(error.what());
        }
    }
}

} // namespace ovelin::engine
