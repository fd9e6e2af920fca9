/*
 * Keeps the table of socket editor classes and turns an editor's fields into JSON and back. Code
 * elsewhere handles a class as a reference to its table entry, creates editors through it and
 * finds them on objects by exact type. WriteState and ReadState both go through the field list
 * that the editor itself fills, so they agree on names.
 */
#include "levels/authoring/variants/editor_class.h"

#include <algorithm>

#include "board/editors/socket_editors.h"
#include "board/editors/socket_with_teleport.h"
#include "engine/assets/fields.h"
#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace ovelin::levels {
namespace {

using namespace board;

template <class Editor>
EditorClass ClassOf(std::optional<CanBePlacedOnGeneratedLevelAttribute> label = {},
                    std::optional<DefaultGeneratorValueAttribute> defaultValue = {}) {
    // It captures nothing, so it converts to the plain function pointer that EditorClass stores.
    const auto create = []() -> std::shared_ptr<Component> { return std::make_shared<Editor>(); };
    return {&typeid(Editor), create, label, defaultValue};
}

FieldList FieldsOf(Component& editor) {
    FieldList fields;
    editor.Fields(fields);
    return fields;
}

} // namespace

std::span<const EditorClass> EditorClass::All() {
    // Built once and kept until the program ends, so builders may hold pointers to its entries.
    static const EditorClass classes[] = {
        ClassOf<SocketToOccupy>(),
        ClassOf<SocketWithOvelin>(),
        ClassOf<SocketWithSleepOvelin>(),
        ClassOf<SocketWithJelly>({{"Дрожжи"}}, {{"RandomSeed", 0}}),
        ClassOf<SocketHole>({{"Дырка"}}),
        ClassOf<SocketWithBomb>({{"Бомба"}}, {{"MovesBeforeExplosion", 2}}),
        ClassOf<SocketWithFreezing>({{"Заморозка"}}, {{"Lifetime", 1}}),
        ClassOf<SocketWithBlock>(),
        ClassOf<SocketWithBombResistantBlock>(),
        ClassOf<SocketWithTeleport>(),
    };
    return classes;
}

const EditorClass& EditorClass::Of(const std::type_info& type) {
    for (const EditorClass& editorClass : All()) {
        // Compares the type_info objects by value, because one type need not have a single address
        // for them.
        if (*editorClass.Type == type) return editorClass;
    }
    throw InvalidOperationError(TypeName(type) + " is no socket editor");
}

std::string EditorClass::Name() const {
    return TypeName(*Type);
}

std::string EditorClass::FullName() const {
    return "ovelin::board::" + Name();
}

Component* EditorClass::FindOn(const SceneObject& object) const {
    for (Component* component : object.GetComponents<Component>()) {
        // On a reference to a polymorphic object typeid gives the dynamic type, so an editor
        // derived from this class does not match.
        if (typeid(*component) == *Type) return component;
    }
    return nullptr;
}

std::string WriteState(Component& editor) {
    JsonWriter writer;
    FieldsOf(editor).Write(writer, {});
    return writer.Text();
}

void ReadState(Component& editor, std::string_view json) {
    FieldsOf(editor).Read(JsonView::Parse(json, TypeName(typeid(editor))), {});
}

} // namespace ovelin::levels
