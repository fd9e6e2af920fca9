#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace ovelin::levels {

/// Lets the generator place an editor, under this label.
struct CanBePlacedOnGeneratedLevelAttribute {
    std::string_view FriendlyName;
};

/// What the generator gives a field when the author says nothing.
struct DefaultGeneratorValueAttribute {
    std::string_view Field;
    int Value = 0;
};

/// A class of socket editor, as a value.
struct EditorClass {
    const std::type_info* Type;
    std::shared_ptr<Component> (*Create)();
    std::optional<CanBePlacedOnGeneratedLevelAttribute> CanBePlacedOnGeneratedLevel;
    std::optional<DefaultGeneratorValueAttribute> DefaultGeneratorValue;

    static std::span<const EditorClass> All();
    /// Throws `InvalidOperationError` for a class that is no socket editor.
    static const EditorClass& Of(const std::type_info& type);

    /// As scene files have it.
    std::string Name() const;
    /// With its namespace.
    std::string FullName() const;
    /// The editor of exactly this class on `object`, or null.
    Component* FindOn(const SceneObject& object) const;
};

/// An editor's fields as a JSON object.
std::string WriteState(Component& editor);
/// Overwrites the fields that `json` names. Throws `DataError`.
void ReadState(Component& editor, std::string_view json);

} // namespace ovelin::levels
