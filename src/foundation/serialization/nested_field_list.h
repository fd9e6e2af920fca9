#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/serialization/typed_object.h"

namespace ovelin::foundation {

/// The fields of a record that hold objects of a class not known beforehand, each of which travels
/// in an envelope of its own:
///
///     void NestedFields(NestedFieldList& fields) { fields.Add(Data); }
class NestedFieldList {
public:
    NestedFieldList& Add(TypedObject& field) {
        _fields.push_back({field, [&field](const TypedObject& value) { field = value; }});
        return *this;
    }

    template <class T>
    NestedFieldList& Add(std::shared_ptr<T>& field) {
        _fields.push_back({field, [&field](const TypedObject& value) { field = value.To<T>(); }});
        return *this;
    }

    /// For a record that stands for an array, in place of any `Add`: one envelope to an element.
    template <class T>
    void AddElements(std::vector<std::shared_ptr<T>>& elements) {
        _elements.assign(elements.begin(), elements.end());
        _append = [&elements](const TypedObject& value) { elements.push_back(value.To<T>()); };
    }

private:
    friend class TypedJsonSerializer;

    using Assigner = std::function<void(const TypedObject&)>;

    struct Field {
        TypedObject Value;
        Assigner Assign;
    };

    std::vector<Field> _fields;
    std::vector<TypedObject> _elements;
    Assigner _append;
};

} // namespace ovelin::foundation
