#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace ovelin::engine {

/// The component classes that scenes and templates may name.
class ComponentRegistry {
public:
    /// Registers each class under its own name, without the namespace.
    template <std::derived_from<Component>... T>
    void Register() {
        (_factories.insert_or_assign(TypeName<T>(), &Make<T>), ...);
    }

    /// A new component that is on no object yet; null for an unknown name.
    std::shared_ptr<Component> Create(std::string_view className) const {
        const auto found = _factories.find(className);
        return found == _factories.end() ? nullptr : found->second();
    }

private:
    template <class T>
    static std::shared_ptr<Component> Make() {
        return std::make_shared<T>();
    }

    std::map<std::string, std::shared_ptr<Component> (*)(), std::less<>> _factories;
};

} // namespace ovelin::engine
