#pragma once

#include <map>
#include <memory>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Keeps a device object for each `Source`, made on first use, for as long as that source lives.
template <class Source, class Object>
class GlCache {
public:
    using Map = std::map<std::weak_ptr<const Source>, Object, std::owner_less<>>;

    /// The source must be owned by a `std::shared_ptr`.
    Object& For(const Source& source) {
        return _objects.try_emplace(source.shared_from_this(), source).first->second;
    }

    void FreeOrphans() {
        std::erase_if(_objects, [](const auto& entry) { return entry.first.expired(); });
    }

    const Map& All() const { return _objects; }

private:
    Map _objects;
};

} // namespace ovelin::engine
