#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "board/editors/socket_editors.h"
#include "engine/core/error.h"
#include "levels/authoring/variants/cartesian_product.h"
#include "levels/authoring/variants/editor_class.h"
#include "levels/authoring/variants/int_range.h"

namespace ovelin::levels {

/// Stamps out socket editors of one class, one for each combination of field values.
class PrototypeBuilder {
public:
    /// A range stands for each of its values, and a string also for the enumerator of that name.
    using FieldValue = std::variant<std::monostate, bool, int, std::string, IntRange>;

    PrototypeBuilder(std::string name, const EditorClass& type)
        : _name(std::move(name)), _type(&type) {}

    /// How many editors of this kind to place.
    IntRange Count{1};

    const std::string& Name() const { return _name; }
    const EditorClass& Type() const { return *_type; }

    void UpdateFieldValue(const std::string& field, FieldValue value);

    /// The default for a field without a value. Throws `InvalidCastError` for one of another type.
    template <class T>
    T GetFieldValue(const std::string& field) const {
        for (const auto& [name, value] : _fieldToValueMap) {
            if (name != field || std::holds_alternative<std::monostate>(value)) continue;
            if (const T* held = std::get_if<T>(&value)) return *held;
            throw InvalidCastError(field + " holds a value of another type");
        }
        return T{};
    }

    /// Each step adds one editor to `object`, which must outlive the sequence. A step throws
    /// `DataError` for a value that does not suit its field.
    LazySequence<Component*> MakeEditors(SceneObject& object) const;
    /// The same, but a step throws `InvalidCastError` for a class that places no resident.
    LazySequence<board::ICellSocketEditor*> MakePrototypes(SceneObject& object) const;

private:
    std::vector<std::pair<std::string, FieldValue>> _fieldToValueMap;
    std::string _name;
    const EditorClass* _type;
};

} // namespace ovelin::levels
