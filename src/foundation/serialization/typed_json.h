#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/serialization/static_serializers_factory.h"

namespace ovelin::foundation {

/// The envelope of an object, by its run-time class, which must be registered.
inline std::string SerializeToJson(const TypedObject& object) {
    return StaticSerializersFactory::Current().GetSerializer(object).Serialize(object);
}

template <class T>
requires(!std::convertible_to<T, TypedObject>) std::string SerializeToJson(const T& object) {
    const std::shared_ptr<const T> borrowed(std::shared_ptr<void>(), &object);
    return SerializeToJson(TypedObject(borrowed));
}

/// Null for an empty text. Throws `DataError` for a damaged one, and `InvalidCastError` when it
/// describes something other than a `T`.
template <class T>
std::shared_ptr<T> DeserializeFromJson(std::string_view text) {
    return TypedJsonSerializer::Deserialize(text).To<T>();
}

} // namespace ovelin::foundation
