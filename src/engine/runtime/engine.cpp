#include "engine/runtime/engine.h"

#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"

namespace ovelin::engine {

void InstallEngine(World& world, const EngineSettings& settings) {
    world.MakeCurrent();
    world.Add<Window>(world, settings.Display);
    world.Add<Input>();
    world.Add<Device>(settings.Machine);
    if (settings.DataFolder) world.Add<Preferences>(*settings.DataFolder);
    else world.Add<Preferences>();
}

} // namespace ovelin::engine
