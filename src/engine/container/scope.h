#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/container/registration.h"
#include "engine/core/memory/shared.h"

namespace ovelin::engine {

class ContainerBuilder;

/// A service is missing or needs itself. The message names the chain that led there.
class ResolutionError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// Hands out services and owns those that it made. It knows its own registrations and those of
/// the scopes above it; the nearest, and of those the latest, wins.
///
/// Every outermost scope has to be disposed, since its services may hold it.
class Scope final : public Shared, public IDisposable {
public:
    /// Use `ContainerBuilder::Build` or `BeginScope`.
    Scope(std::deque<Registration> registrations, std::shared_ptr<Scope> parent);

    /// What the registration gives, which may be null. Asking for `Scope` gives this scope.
    template <class T>
    std::shared_ptr<T> Resolve() {
        if constexpr (std::is_same_v<T, Scope>) return Share(*this);
        else return std::static_pointer_cast<T>(Resolve(typeid(T*)));
    }

    /// The service of every registration of `T`, from the outermost scope and the earliest on.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> services;
        for (const Source& source : FindSources(typeid(T*))) {
            services.push_back(std::static_pointer_cast<T>(Resolve(source)));
        }
        return services;
    }

    /// Opens a scope below this one. It ends when it is disposed, and with this one at the latest.
    std::shared_ptr<Scope> BeginScope(
        const std::function<void(ContainerBuilder&)>& registerMore = {});

    /// The open scopes right below this one, oldest first.
    const std::vector<std::shared_ptr<Scope>>& Children() const { return _children; }

    /// Ends the scopes below, then disposes what this one made, each newest first and only once.
    /// A service that throws meanwhile is logged. Afterwards the scope refuses every request.
    void Dispose() override;
    bool IsDisposed() const { return _isDisposed; }

private:
    struct Source {
        Scope* Home;
        const Registration* Entry;
        bool operator==(const Source&) const = default;
    };

    std::vector<Source> FindSources(const std::type_info& service);
    std::shared_ptr<void> Resolve(const std::type_info& service);
    std::shared_ptr<void> Resolve(const Source& source);
    std::shared_ptr<void> Make(const Registration& registration);
    [[noreturn]] void Fail(const char* problem, const std::type_info& service) const;

    std::deque<Registration> _registrations;
    std::shared_ptr<Scope> _parent;
    /// What is being made just now, outermost first. All scopes of a tree share it.
    std::shared_ptr<std::vector<Source>> _chain;

    std::vector<std::shared_ptr<Scope>> _children;
    std::map<const Registration*, std::shared_ptr<void>> _singles;
    std::vector<DisposablePtr> _owned;
    bool _isDisposed = false;
};

} // namespace ovelin::engine
