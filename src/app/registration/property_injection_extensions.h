#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/container/container_builder.h"
#include "engine/container/injected.h"
#include "engine/scene/scene_object.h"

/// Brings services to components, which the container does not construct.
namespace ovelin::app::PropertyInjectionExtensions {

template <class T>
T& Autowire(T& component, Scope& scope) {
    if (auto* injected = dynamic_cast<IInjected*>(&component)) injected->InjectFrom(scope);
    return component;
}

/// Registers the component that `find` gives, which may be null. It alone gets its services.
template <class T>
Registration& RegisterAutowired(ContainerBuilder& builder, std::function<T*(Scope&)> find) {
    return builder.Register<T>([find = std::move(find)](Scope& scope) -> std::shared_ptr<T> {
        T* component = find(scope);
        return component ? Share(Autowire(*component, scope)) : nullptr;
    });
}

/// The same, but every component on and below its object gets its services, active or not.
template <class T>
Registration& RegisterBehavior(ContainerBuilder& builder, std::function<T*(Scope&)> find) {
    return builder.Register<T>([find = std::move(find)](Scope& scope) -> std::shared_ptr<T> {
        T* component = find(scope);
        if (!component) return nullptr;
        SceneObject& object = component->Object();
        for (auto* injected : object.GetComponentsInChildren<IInjected>(Inactive::Include)) {
            injected->InjectFrom(scope);
        }
        return Share(*component);
    });
}

} // namespace ovelin::app::PropertyInjectionExtensions
