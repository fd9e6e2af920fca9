/*
 * Draws a random "Voices" item and a random pitch from 1.5 to 1.8 on each call.
 */
#include "foundation/bubble/bubble_voice.h"

#include "engine/core/context.h"
#include "foundation/sounds/ovelin_sounds.h"

namespace ovelin::foundation {

BubbleVoice RandomVoice(const OvelinSounds& sounds) {
    constexpr float MinPitch = 1.5f;
    constexpr float MaxPitch = 1.8f;
    return {sounds.GetRandomItemName("Voices"), SharedRandom().Range(MinPitch, MaxPitch)};
}

} // namespace ovelin::foundation
