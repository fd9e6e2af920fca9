/*
 * Builds containers of tiny services that write to a shared journal when they start and when they
 * end, then compares the journal with the expected order. The fixture registers the journal
 * itself, so the container hands the same one to each service it constructs. Scopes nest: a child
 * sees what its parents registered and may add more. Disposing a scope ends what it owns, and its
 * children with it.
 */
#include <gmock/gmock.h>

#include "engine/container/container_builder.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Journal = std::vector<std::string>;

// Notes "+" and its letter when initialized, "-" and its letter when disposed. The types in Needs
// are taken and dropped by the constructor: they are there only to make the container resolve them
// first.
template <char Name, class... Needs>
struct Service : IDisposable, IInitializable {
    explicit Service(std::shared_ptr<Journal> journal, std::shared_ptr<Needs>...)
        : Notes(std::move(journal)) {}
    void Initialize() override { Notes->push_back({'+', Name}); }
    void Dispose() override { Notes->push_back({'-', Name}); }

    std::shared_ptr<Journal> Notes;
};

struct A : Service<'a'> {
    using Service::Service;
};
struct B : Service<'b'> {
    using Service::Service;
};
struct C : Service<'c', A, B> {
    using Service::Service;
};

class Scopes : public testing::Test {
protected:
    Scopes() { builder.RegisterInstance(journal); }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    ContainerBuilder builder;
};

TEST_F(Scopes, MakeDependenciesInOrderAndDisposeThemOnceInReverse) {
    // Registered in the reverse of the order in which they are needed, so the journal shows that
    // needs decide and not registration. A can be reached by two types and the scope is disposed
    // twice, yet each service ends once.
    builder.Register<C>().SingleInstance();
    builder.Register<B>();
    builder.Register<A>().SingleInstance();
    builder.Forward<A, IDisposable>();
    const auto scope = builder.Build();

    EXPECT_EQ(scope->Resolve<C>(), scope->Resolve<C>());
    EXPECT_EQ(scope->Resolve<IDisposable>(), scope->Resolve<A>());
    scope->Dispose();
    scope->Dispose();

    EXPECT_THAT(*journal, ElementsAre("+a", "+b", "+c", "-c", "-b", "-a"));
    EXPECT_THROW(scope->Resolve<A>(), ResolutionError);
}

TEST_F(Scopes, SingleInstancesBelongWhereRegisteredAndOthersWhereAsked) {
    builder.Register<A>().SingleInstance();
    builder.Register<B>();
    const auto root = builder.Build();
    const auto registerC = [](ContainerBuilder& more) { more.Register<C>().SingleInstance(); };

    const auto first = root->BeginScope(registerC);
    first->Resolve<C>();
    first->Dispose();
    // A was made for the child's C but belongs to the root, where it is registered, so the child's
    // end leaves it running. The exchange also empties the journal for the second half.
    EXPECT_THAT(std::exchange(*journal, {}), ElementsAre("+a", "+b", "+c", "-c", "-b"));

    root->BeginScope(registerC)->Resolve<C>();
    root->Dispose();
    // There is no second "+a", since the root still has its A. B is made anew for each C.
    EXPECT_THAT(*journal, ElementsAre("+b", "+c", "-c", "-b", "-a"));
}

TEST_F(Scopes, TheNearestAndLatestRegistrationWins) {
    builder.RegisterInstance(std::make_shared<int>(1));
    builder.RegisterInstance(std::make_shared<int>(2));
    const auto root = builder.Build();
    const auto child = root->BeginScope(
        [](ContainerBuilder& more) { more.RegisterInstance(std::make_shared<int>(3)); });

    EXPECT_EQ(*root->Resolve<int>(), 2);
    EXPECT_EQ(*child->Resolve<int>(), 3);
    using testing::Pointee;
    // A single resolve takes the latest of the nearest scope, while asking for all gives the
    // root's first, in the order of registration.
    EXPECT_THAT(child->ResolveAll<int>(), ElementsAre(Pointee(1), Pointee(2), Pointee(3)));
    root->Dispose();
}

TEST_F(Scopes, ErrorsNameTheChain) {
    builder.Register<C>();
    builder.Register<A>();
    const auto root = builder.Build();
    const auto cyclic = root->BeginScope([](ContainerBuilder& more) {
        // The resolve throws, so the null after the comma is never returned. C comes from the root
        // but is made in the child that asks, and so meets this B.
        more.Register<B>([](Scope& scope) { return scope.Resolve<C>(), nullptr; });
    });

    EXPECT_EQ(ErrorOf([&] { root->Resolve<C>(); }), "B is not registered: C -> B");
    EXPECT_EQ(ErrorOf([&] { cyclic->Resolve<C>(); }), "C needs itself: C -> B -> C");
    root->Dispose();
}

TEST_F(Scopes, AnEndedScopeLetsGoOfTheInstanceThatKeepsIt) {
    struct Level {
        std::shared_ptr<Scope> Match;
    };
    const auto root = builder.Build();
    auto level = std::make_shared<Level>();
    // Closes a ring: the level holds the scope, and the scope holds the level as a registered
    // instance. Reference counts alone would never free it, so ending the scope must drop its
    // instances.
    level->Match = root->BeginScope([&](ContainerBuilder& more) { more.RegisterInstance(level); });
    const std::weak_ptr<Level> memory = std::exchange(level, nullptr);

    root->Dispose();

    EXPECT_TRUE(memory.expired());
}

TEST_F(Scopes, AServiceWhoseScopeEndsWhileItIsMadeIsEndedToo) {
    builder.Register<A>([](Scope& scope) {
        auto service = Construct<A>(scope);
        // Ends the scope while the service is finished but not yet handed over. It is then too
        // late to initialize it, so the journal has "-a" without "+a".
        scope.Dispose();
        return service;
    });
    const auto root = builder.Build();
    // The returned pointer is dropped on this line, so the reference relies on the root to keep
    // its child.
    Scope& child = *root->BeginScope();

    EXPECT_THAT(ErrorOf([&] { child.Resolve<A>(); }), HasSubstr("has ended"));
    EXPECT_THAT(*journal, ElementsAre("-a"));
    root->Dispose();
}

TEST_F(Scopes, AServiceThatFailsToEndDoesNotKeepTheOthersAlive) {
    struct Stubborn : IDisposable {
        void Dispose() override { throw std::runtime_error("no"); }
    };
    TestWorld world;
    builder.Register<A>();
    builder.Register<Stubborn>();
    const auto scope = builder.Build();
    scope->Resolve<A>();
    // Made last and so ended first: its exception comes before A's turn. It must reach the world's
    // errors and not the caller of Dispose.
    scope->Resolve<Stubborn>();
    scope->Dispose();

    EXPECT_THAT(*journal, ElementsAre("+a", "-a"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Stubborn")));
}

} // namespace
} // namespace ovelin::test
