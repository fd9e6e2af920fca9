/*
 * Checks that one unreadable rig in the asset list is reported without stopping the rest, and that
 * the component keeps its loaded rigs alive.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/rig_data.h"
#include "foundation/foundation_components.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

TEST(SkeletonDataAssetsInitializationBehaviour, ReportsADamagedRigAndKeepsTheOthersLoaded) {
    TestWorld world(TestWorld::Files{{"Damaged.rig", R"({"bones": 3})"}});
    foundation::RegisterFoundationComponents(world->GetComponentRegistry());
    world.Make(R"({"components": {
        "SkeletonDataAssetsInitializationBehaviour": {"Assets": ["Damaged", "Jelly"]}}})");
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Damaged.rig: bones")));

    // The weak pointer owns nothing, so the rig survives the unloading only if something else
    // still holds it.
    const std::weak_ptr<RigData> jelly = world->GetAssets().Load<RigData>("Jelly");
    world->GetAssets().UnloadUnused();
    EXPECT_FALSE(jelly.expired());
}

} // namespace
} // namespace ovelin::test
