#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/assets/json_codecs.h"
#include "foundation/serialization/nested_field_list.h"

namespace ovelin::foundation {

/// Writes and reads the objects of one class as envelopes; docs/typed-json.md has the format.
/// Damaged text is a `DataError`, and a nested object of the wrong class an `InvalidCastError`.
class TypedJsonSerializer {
public:
    /// How deeply envelopes may lie within each other. The game's deepest message needs four.
    static constexpr int MaxDepth = 8;

    /// The serializer of `T`, whose fields are listed by `Form`: by `T` itself, or by a record that
    /// stands in for it.
    template <class T, class Form, class... Interfaces>
    static TypedJsonSerializer For(std::string typeName) {
        TypedJsonSerializer serializer(std::move(typeName), typeid(T));
        serializer._inspect = &Inspect<T, Form>;
        serializer._build = &Build<T, Form>;
        serializer._casts = {{typeid(Interfaces), &Cast<T, Interfaces>}...};
        return serializer;
    }

    /// An object of whichever registered class the text names; nothing for an empty text.
    static TypedObject Deserialize(std::string_view text, int depth = 0);

    const std::string& TypeName() const { return _typeName; }
    const std::type_info& ObjectType() const { return *_objectType; }

    /// Throws `InvalidCastError` for an object of another class.
    std::string Serialize(const TypedObject& object, int depth = 0) const;
    /// From the "Data" text and the "NonPrimitiveFieldsData" array of an envelope.
    TypedObject DeserializeInitialObject(std::string_view data, const JsonView& nestedTexts,
                                         int depth = 0) const;

    /// The part of an object of this class that is `interface`, or null.
    const void* FindInterface(const void* object, const std::type_info& interface) const;

private:
    using Visitor = std::function<void(const FieldList&, const NestedFieldList&)>;

    TypedJsonSerializer(std::string typeName, const std::type_info& objectType)
        : _typeName(std::move(typeName)), _objectType(&objectType) {}

    template <class Form>
    static void Visit(Form& form, const Visitor& visit) {
        FieldList plain;
        NestedFieldList nested;
        form.Fields(plain);
        if constexpr (requires { form.NestedFields(nested); }) form.NestedFields(nested);
        visit(plain, nested);
    }

    template <class T, class Form>
    static void Inspect(const void* address, const Visitor& write) {
        const T& object = *static_cast<const T*>(address);
        if constexpr (std::same_as<T, Form>) {
            // One list serves both directions, and writing changes nothing through it.
            Visit(const_cast<T&>(object), write);
        } else {
            Form form = Form::Of(object);
            Visit(form, write);
        }
    }

    template <class T, class Form>
    static std::shared_ptr<const void> Build(const Visitor& read) {
        auto form = std::make_shared<Form>();
        Visit(*form, read);
        if constexpr (std::same_as<T, Form>) return form;
        else return std::shared_ptr<const T>(form->Build());
    }

    template <class T, class Interface>
    static const void* Cast(const void* object) {
        return static_cast<const Interface*>(static_cast<const T*>(object));
    }

    static void WriteNested(JsonWriter& writer, const NestedFieldList& fields, int depth);
    static void ReadNested(const JsonView& texts, const NestedFieldList& fields, int depth);

    std::string _typeName;
    const std::type_info* _objectType;
    void (*_inspect)(const void*, const Visitor&) = nullptr;
    std::shared_ptr<const void> (*_build)(const Visitor&) = nullptr;
    std::map<std::type_index, const void* (*)(const void*)> _casts;
};

} // namespace ovelin::foundation
