/*
 * Keeps the registered serializers and finds them by class or by name. `_cachedSerializers` owns
 * them and `_byName` points into it, which works because a `std::map` does not move its elements
 * when others are added. `Find` answers null so that the caller can choose the failure, while
 * `Get` and `GetSerializer` throw.
 */
#include "foundation/serialization/static_serializers_factory.h"

#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace ovelin::foundation {

StaticSerializersFactory& StaticSerializersFactory::Current() {
    return World::Current().GetOrAdd<StaticSerializersFactory>();
}

const TypedJsonSerializer& StaticSerializersFactory::Get(const std::type_info& type) const {
    const TypedJsonSerializer* serializer = Find(type);
    if (!serializer)
        throw InvalidOperationError(TypeName(type) + " is not registered for typed JSON");
    return *serializer;
}

const TypedJsonSerializer& StaticSerializersFactory::GetSerializer(
    const TypedObject& object) const {
    // Without this, an empty object, whose type is `void`, would be reported as an unregistered
    // class.
    if (!object) throw InvalidOperationError("There is no object to serialize");
    return Get(object.Type());
}

const TypedJsonSerializer* StaticSerializersFactory::Find(const std::type_info& type) const {
    const auto found = _cachedSerializers.find(type);
    return found == _cachedSerializers.end() ? nullptr : &found->second;
}

const TypedJsonSerializer* StaticSerializersFactory::Find(std::string_view typeName) const {
    const auto found = _byName.find(typeName);
    return found == _byName.end() ? nullptr : found->second;
}

void StaticSerializersFactory::Add(TypedJsonSerializer serializer) {
    const std::type_info& type = serializer.ObjectType();
    // Two nulls mean a new class, and the same entry twice a repeat. A class known as "A" and now
    // added as "B" gives an entry and a null, so it throws.
    if (Find(type) != Find(serializer.TypeName())) {
        throw InvalidOperationError(serializer.TypeName() +
                                    " conflicts with an earlier registration");
    }
    const auto& added = _cachedSerializers.emplace(type, std::move(serializer)).first->second;
    // The name is taken from the stored entry, since `serializer` has been moved from.
    _byName.emplace(added.TypeName(), &added);
}

} // namespace ovelin::foundation
