/*
 * Turns a builder's field values into editors, one per combination, made only when the sequence is
 * called. Ranges become lists of choices, the product picks one from each, and the pick is written
 * as JSON and read into a new editor.
 */
#include "levels/authoring/variants/prototype_builder.h"

#include "engine/assets/json_writer.h"
#include "engine/scene/scene_object.h"

namespace ovelin::levels {
namespace {

using Setting = std::pair<std::string, PrototypeBuilder::FieldValue>;

std::vector<Setting> ChoicesOf(const Setting& setting) {
    const auto* range = std::get_if<IntRange>(&setting.second);
    if (!range) return {setting};

    std::vector<Setting> choices;
    for (const int value : range->Enumerate()) choices.emplace_back(setting.first, value);
    return choices;
}

// Ranges have been expanded by ChoicesOf before they get here. A value that is not set matches no
// branch and is left out, so the editor keeps its own default for that field.
std::string StateOf(const std::vector<Setting>& settings) {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [field, value] : settings) {
        if (const auto* flag = std::get_if<bool>(&value)) writer.Key(field).Bool(*flag);
        if (const auto* number = std::get_if<int>(&value)) writer.Key(field).Integer(*number);
        if (const auto* text = std::get_if<std::string>(&value)) writer.Key(field).String(*text);
    }
    writer.EndObject();
    return writer.Text();
}

} // namespace

void PrototypeBuilder::UpdateFieldValue(const std::string& field, FieldValue value) {
    const auto known = std::ranges::find(_fieldToValueMap, field, &Setting::first);
    // A known field keeps its place, and with it the order of the combinations: with ranges 1 to 2
    // and then 5 to 6 they run (1,5), (1,6), (2,5), (2,6).
    if (known == _fieldToValueMap.end()) _fieldToValueMap.emplace_back(field, std::move(value));
    else known->second = std::move(value);
}

LazySequence<Component*> PrototypeBuilder::MakeEditors(SceneObject& object) const {
    std::vector<std::vector<Setting>> choices;
    for (const Setting& setting : _fieldToValueMap) choices.push_back(ChoicesOf(setting));

    // The choices and the class pointer are copied in, so later changes to the builder do not
    // reach a sequence already made.
    return [next = CartesianProductContainer::CartesianProduct(std::move(choices)), type = _type,
            &object]() -> std::optional<Component*> {
        const auto settings = next();
        if (!settings) return std::nullopt;

        const std::shared_ptr<Component> editor = type->Create();
        // Done before attaching, so a value that throws leaves no half-set editor on the object.
        ReadState(*editor, StateOf(*settings));
        object.Attach(editor);
        return editor.get();
    };
}

LazySequence<board::ICellSocketEditor*> PrototypeBuilder::MakePrototypes(
    SceneObject& object) const {
    return
        [next = MakeEditors(object), type = _type]() -> std::optional<board::ICellSocketEditor*> {
            const auto editor = next();
            if (!editor) return std::nullopt;
            if (auto* prototype = dynamic_cast<board::ICellSocketEditor*>(*editor))
                return prototype;
            throw InvalidCastError(type->Name() + " places no resident");
        };
}

} // namespace ovelin::levels
