#pragma once

#include <optional>
#include <string>

namespace ovelin::foundation {

class OvelinSounds;

/// The sound with which a speech bubble comes up.
struct BubbleVoice {
    std::string SoundName;
    std::optional<float> Pitch{};
};

/// Any of the cells' babbles, at a pitch of its own.
BubbleVoice RandomVoice(const OvelinSounds& sounds);

} // namespace ovelin::foundation
