/*
 * Keeps a shared pointer to each loaded rig in the component, so the rigs stay in memory at least
 * as long as the component does.
 */
#include "foundation/helpers/skeleton_data_assets_initialization_behaviour.h"

#include "engine/assets/json_codecs.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "engine/skeleton/rig_data.h"

namespace ovelin::foundation {

void SkeletonDataAssetsInitializationBehaviour::Fields(FieldList& fields) {
    fields.Add("Assets", Assets);
}

void SkeletonDataAssetsInitializationBehaviour::OnCreate() {
    for (const std::string& name : Assets) {
        // Caught inside the loop, so a failure costs one name; only `DataError` is handled this
        // way.
        try {
            _loaded.push_back(GetWorld().GetAssets().Load<RigData>(name));
        } catch (const DataError& error) {
            LogError("{}", error.what());
        }
    }
}

} // namespace ovelin::foundation
