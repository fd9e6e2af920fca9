#include "foundation/foundation_components.h"

#include "foundation/helpers/disable_on_awake.h"
#include "foundation/helpers/main_thread.h"
#include "foundation/helpers/skeleton_data_assets_initialization_behaviour.h"
#include "foundation/helpers/sprite_socket.h"

namespace ovelin::foundation {

void RegisterFoundationComponents(ComponentRegistry& registry) {
    registry.Register<DisableOnAwake, MainThread, SpriteSocket>();
    registry.Register<SkeletonDataAssetsInitializationBehaviour>();
}

} // namespace ovelin::foundation
