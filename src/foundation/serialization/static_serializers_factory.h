#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/scene/system.h"
#include "foundation/serialization/typed_json_serializer.h"

namespace ovelin::foundation {

/// The classes that a world may store and send. Saves and peers can name no others.
class StaticSerializersFactory final : public ISystem {
public:
    /// The current world's.
    static StaticSerializersFactory& Current();

    /// For a class with `Fields`, and perhaps `NestedFields`. `Interfaces` are those of its bases
    /// that it may be read as. Registering it again changes nothing.
    template <class T, class... Interfaces>
    void Register(std::string typeName) {
        RegisterThrough<T, T, Interfaces...>(std::move(typeName));
    }

    /// For a class that knows nothing of JSON. `Form` lists the fields in its place, and has
    /// `static Form Of(const T&)` and `std::shared_ptr<T> Build() const`, which may throw
    /// `DataError`.
    template <class T, class Form, class... Interfaces>
    void RegisterThrough(std::string typeName) {
        Add(TypedJsonSerializer::For<T, Form, Interfaces...>(std::move(typeName)));
    }

    /// These throw `InvalidOperationError` for a class that is not registered, and for no object.
    const TypedJsonSerializer& Get(const std::type_info& type) const;
    const TypedJsonSerializer& GetSerializer(const TypedObject& object) const;

    const TypedJsonSerializer* Find(const std::type_info& type) const;
    const TypedJsonSerializer* Find(std::string_view typeName) const;

private:
    void Add(TypedJsonSerializer serializer);

    std::map<std::type_index, TypedJsonSerializer> _cachedSerializers;
    std::map<std::string, const TypedJsonSerializer*, std::less<>> _byName;
};

} // namespace ovelin::foundation
