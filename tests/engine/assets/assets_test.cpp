/*
 * Loads small link files through the asset cache, where one link may name another and so pull it
 * in. A test world supplies the files as pairs of path and text, and a load asks by bare file
 * name, without folder or extension.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/json_codecs.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using testing::HasSubstr;

struct Link final : Asset {
    static std::shared_ptr<Link> Load(Assets& assets, const std::string& name) {
        return std::make_shared<Link>(FromJson<Link>(assets.ReadJson(name, ".link"), {&assets}));
    }
    void Fields(FieldList& fields) { fields.Add("Next", Next); }

    std::shared_ptr<Link> Next;
};

TEST(Assets, AreSharedByNameAndKeptUntilNobodyHoldsThem) {
    TestWorld world({{"Deep/Down/Head.link", R"({"Next": "Tail"})"}, {"Tail.link", "{}"}});
    Assets& assets = world->GetAssets();

    auto head = assets.Load<Link>("Head");
    const std::weak_ptr<Link> tail = head->Next;
    // Outside the cache only Head's Next holds Tail here, so this must keep it. Once head is let
    // go, a single call has to free both.
    assets.UnloadUnused();
    EXPECT_EQ(assets.Load<Link>("Tail"), tail.lock());
    EXPECT_EQ(ToJson(*head), R"({"Next":"Tail"})");

    head.reset();
    assets.UnloadUnused();
    EXPECT_TRUE(tail.expired());
}

TEST(Assets, BadNamesAreErrors) {
    TestWorld world({{"A/Twin.link", "{}"},
                     {"B/Twin.link", "{}"},
                     {"Loop.link", R"({"Next": "Loop"})"},
                     {"Broken.link", R"({"Next": "Gone"})"}});
    const auto errorOf = [&](const std::string& name) {
        return ErrorOf([&] { world->GetAssets().Load<Link>(name); });
    };

    EXPECT_THAT(errorOf("Twin"), HasSubstr("share a name"));
    EXPECT_THAT(errorOf("A/Twin"), HasSubstr("There is no asset"));
    EXPECT_THAT(errorOf("Loop"), HasSubstr("needs itself"));
    // The second attempt must fail with the same words, so a failed load may not leave a half-made
    // Broken behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(errorOf("Broken"),
                    HasSubstr(R"(Broken.link: Next: There is no asset "Gone.link")"));
    }
}

} // namespace
} // namespace ovelin::test
