#pragma once

#include <memory>
#include <optional>

#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace ovelin::foundation {
class OvelinSounds;
}

namespace ovelin::campaign {

/// Plays its object's particles only while the music is on.
class MusicParticles final : public Component, public IInjected {
public:
    void CheckParts() const override;
    void Inject(Scope& scope) override;

private:
    void OnStart() override;
    void OnFrame() override;

    std::shared_ptr<foundation::OvelinSounds> _sounds;
    std::optional<bool> _wasMuted;
};

} // namespace ovelin::campaign
