/*
 * Sets up a world in three steps: it becomes the current one, gets its systems, and then learns
 * the component classes that scenes may name. The settings decide which form some systems take and
 * whether there is a file logger at all. The order of the calls in `AddSystems` is behaviour, not
 * style.
 */
#include "engine/runtime/engine.h"

#include "engine/animation/animation_components.h"
#include "engine/audio/audio_device.h"
#include "engine/physics/physics_components.h"
#include "engine/platform/input/input.h"
#include "engine/platform/preferences/preferences.h"
#include "engine/platform/simple_file_logger.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_components.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_components.h"
#include "engine/ui/ui_components.h"

namespace ovelin::engine {
namespace {

/// Systems act in the order they are added, and end in the reverse.
void AddSystems(World& world, const EngineSettings& settings) {
    world.Add<Window>(world, settings.Display);
    world.Add<Input>();
    world.Add<AudioDevice>(settings.Display.IsOffscreen ? AudioDevice::Output::Loopback
                                                        : AudioDevice::Output::Speakers);
    world.Add<Device>(settings.Machine);
    if (settings.DataFolder) world.Add<Preferences>(*settings.DataFolder);
    else world.Add<Preferences>();
    // An explicit log file wins over the data folder, even when both are set.
    if (settings.LogFile) world.Add<SimpleFileLogger>(*settings.LogFile);
    else if (settings.DataFolder)
        world.Add<SimpleFileLogger>(*settings.DataFolder / SimpleFileLogger::DefaultFileName);
    // Added last, it acts after the window and input have had their turn in a step, and ends
    // before the window does.
    world.Add<GraphicsDevice>(world);
}

void RegisterComponents(ComponentRegistry& registry) {
    RegisterAnimationComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterUiComponents(registry);
    RegisterSkeletonComponents(registry);
}

} // namespace

void InstallEngine(World& world, const EngineSettings& settings) {
    world.MakeCurrent();
    AddSystems(world, settings);
    RegisterComponents(world.GetComponentRegistry());
}

} // namespace ovelin::engine
