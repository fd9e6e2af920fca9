/*
 * Polls the mute state each frame and starts or stops the particles when it changes.
 */
#include "campaign/options/music_particles.h"

#include "engine/container/scope.h"
#include "engine/render/meshes/particle_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/sounds/ovelin_sounds.h"

namespace ovelin::campaign {

void MusicParticles::Inject(Scope& scope) {
    _sounds = scope.Resolve<foundation::OvelinSounds>();
}

void MusicParticles::OnStart() {
    RequireInjected();
}

void MusicParticles::OnFrame() {
    const bool isMuted = _sounds->IsMusicMuted();
    // _wasMuted begins empty, which equals neither true nor false, so the first frame gets past
    // this test and applies the state.
    if (_wasMuted == isMuted) return;
    _wasMuted = isMuted;

    auto& particles = Object().RequireComponent<ParticleSystem>();
    if (isMuted) particles.Stop();
    else particles.Play();
}

void MusicParticles::CheckParts() const {
    NeedComponent<ParticleSystem>();
}

} // namespace ovelin::campaign
