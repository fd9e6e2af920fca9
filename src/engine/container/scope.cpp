#include "engine/container/scope.h"

#include <algorithm>
#include <utility>

#include "engine/container/container_builder.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace ovelin::engine {
namespace {

constexpr const char* HasEnded = "is asked of a scope that has ended";

/// Services are known by the type of a pointer to them, so that a declaration is enough to ask.
std::string ServiceName(const std::type_info& service) {
    std::string name = TypeName(service);
    name.pop_back();
    return name;
}

template <class T>
void DisposeNewestFirst(std::vector<std::shared_ptr<T>>& disposables) {
    while (!disposables.empty()) {
        const DisposablePtr newest = std::move(disposables.back());
        disposables.pop_back();
        try {
            newest->Dispose();
        } catch (...) {
            const IDisposable& failed = *newest;
            LogError("Disposing {} failed: {}", TypeName(typeid(failed)),
                     Describe(std::current_exception()));
        }
    }
}

} // namespace

Scope::Scope(std::deque<Registration> registrations, std::shared_ptr<Scope> parent)
    : _registrations(std::move(registrations)),
      _parent(std::move(parent)),
      _chain(_parent ? _parent->_chain : std::make_shared<std::vector<Source>>()) {}

std::shared_ptr<Scope> Scope::BeginScope(
    const std::function<void(ContainerBuilder&)>& registerMore) {
    if (_isDisposed) throw InvalidOperationError("A scope that has ended cannot open another");
    ContainerBuilder builder;
    if (registerMore) registerMore(builder);
    return _children.emplace_back(builder.Build(Share(*this)));
}

void Scope::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    const std::shared_ptr<Scope> self = Share(*this);
    if (_parent) std::erase(_parent->_children, self);

    DisposeNewestFirst(_children);
    DisposeNewestFirst(_owned);
    _singles.clear();
    // What a factory has captured may well keep this scope.
    for (Registration& registration : _registrations) registration._make = nullptr;
}

std::vector<Scope::Source> Scope::FindSources(const std::type_info& service) {
    if (_isDisposed) Fail(HasEnded, service);
    std::vector<Source> sources = _parent ? _parent->FindSources(service) : std::vector<Source>();
    for (const Registration& registration : _registrations) {
        if (*registration._service == service) sources.push_back({this, &registration});
    }
    return sources;
}

std::shared_ptr<void> Scope::Resolve(const std::type_info& service) {
    const std::vector<Source> sources = FindSources(service);
    if (sources.empty()) Fail("is not registered", service);
    return Resolve(sources.back());
}

std::shared_ptr<void> Scope::Resolve(const Source& source) {
    if (!source.Entry->_isSingle) return Make(*source.Entry);
    const auto made = source.Home->_singles.find(source.Entry);
    return made != source.Home->_singles.end() ? made->second : source.Home->Make(*source.Entry);
}

std::shared_ptr<void> Scope::Make(const Registration& registration) {
    if (_isDisposed) Fail(HasEnded, *registration._service);
    const Source link{this, &registration};
    if (std::ranges::count(*_chain, link) > 0) Fail("needs itself", *registration._service);

    // Both are kept, since the factory may end this scope.
    const std::shared_ptr<Scope> self = Share(*this);
    const auto make = registration._make;
    Registration::Product product;
    _chain->push_back(link);
    try {
        product = make(*this);
    } catch (...) {
        _chain->pop_back();
        throw;
    }
    _chain->pop_back();
    if (_isDisposed) {
        if (registration._isOwned && product.Disposable) product.Disposable->Dispose();
        Fail(HasEnded, *registration._service);
    }

    // Kept before it is initialised, so that what it starts can ask for it, and is ended if it
    // fails.
    if (registration._isSingle) _singles.emplace(&registration, product.Service);
    if (registration._isOwned) {
        if (product.Disposable) _owned.push_back(product.Disposable);
        if (product.Initializable) product.Initializable->Initialize();
    }
    return product.Service;
}

void Scope::Fail(const char* problem, const std::type_info& service) const {
    std::string chain;
    for (const Source& link : *_chain) chain += ServiceName(*link.Entry->_service) + " -> ";
    throw ResolutionError(fmt::format("{0} {1}: {2}{0}", ServiceName(service), problem, chain));
}

} // namespace ovelin::engine
