/*
 * Finds the part of an object that a cast asks for. The exact class, or no object at all, needs no
 * registry; another type is found only if the object's class was registered with it, since a
 * `void` pointer carries no class to cast from.
 */
#include "foundation/serialization/typed_object.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "foundation/serialization/static_serializers_factory.h"

namespace ovelin::foundation {

const void* TypedObject::FindPart(const std::type_info& type) const {
    if (!_object || type == *_type) return Address();
    const TypedJsonSerializer* serializer = StaticSerializersFactory::Current().Find(*_type);
    return serializer ? serializer->FindInterface(Address(), type) : nullptr;
}

void TypedObject::FailCast(const std::type_info& type) const {
    throw InvalidCastError(fmt::format("{} is not a {}", TypeName(*_type), TypeName(type)));
}

} // namespace ovelin::foundation
