#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/container/construct.h"
#include "engine/container/registration.h"
#include "engine/container/scope.h"

namespace ovelin::engine {

/// Collects the registrations of one scope. A later one of a service replaces an earlier one.
///
///     builder.Register<Game, IGame>().SingleInstance();
///     builder.Register<Curtain>([](Scope& scope) { return MakeCurtain(scope.Resolve<ICamera>());
///     });
class ContainerBuilder {
public:
    template <class T>
    Registration& Register(std::function<std::shared_ptr<T>(Scope&)> factory) {
        return _registrations.emplace_back(typeid(T*), [factory =
                                                            std::move(factory)](Scope& scope) {
            std::shared_ptr<T> service = factory(scope);
            if constexpr (std::is_polymorphic_v<T>) {
                return Registration::Product{service, dynamic_cast<IInitializable*>(service.get()),
                                             std::dynamic_pointer_cast<IDisposable>(service)};
            } else {
                return Registration::Product{service};
            }
        });
    }

    /// Registers a class that is made with `Construct`, as itself or as a service that it
    /// implements.
    template <class TImpl, class TService = TImpl>
    Registration& Register() {
        return Register<TService>([](Scope& scope) { return Construct<TImpl>(scope); });
    }

    /// Answers requests for `TService` with whatever a request for `TImpl` gives.
    template <class TImpl, class TService>
    Registration& Forward() {
        return Register<TService>([](Scope& scope) { return scope.Resolve<TImpl>(); })
            .ExternallyOwned();
    }

    /// Registers a ready object, which stays its giver's to dispose.
    template <class T>
    Registration& RegisterInstance(std::shared_ptr<T> instance) {
        return Register<T>([instance = std::move(instance)](Scope&) { return instance; })
            .ExternallyOwned();
    }

    /// Makes an outermost scope, leaving the builder empty.
    std::shared_ptr<Scope> Build() { return Build(nullptr); }

private:
    friend class Scope;

    std::shared_ptr<Scope> Build(std::shared_ptr<Scope> parent) {
        return std::make_shared<Scope>(std::exchange(_registrations, {}), std::move(parent));
    }

    std::deque<Registration> _registrations;
};

} // namespace ovelin::engine
