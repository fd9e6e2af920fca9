#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/json_codecs.h"

namespace ovelin::engine {

/// A `.mixer` file: named groups of sounds, each with a volume that code sets through a parameter.
/// A group or parameter that it does not have is a `DataError`.
class AudioMixer final : public Asset {
public:
    /// At this volume and below, a group is not heard at all.
    static constexpr float SilentDecibels = -80;

    static std::shared_ptr<AudioMixer> Load(Assets& assets, const std::string& name);

    float GetParameter(std::string_view parameter) const;
    void SetParameter(std::string_view parameter, float decibels);

private:
    friend class AudioMixerGroup;

    struct Group {
        std::string Name;
        std::string Parameter;
        float Decibels = 0;

        void Fields(FieldList& fields) { fields.Add("Name", Name).Add("Parameter", Parameter); }
    };

    std::size_t IndexOf(std::string Group::*key, std::string_view value) const;

    std::vector<Group> _groups;
};

/// One group of a mixer, or none. In a file it is "Mixer/Group".
class AudioMixerGroup {
public:
    AudioMixerGroup() = default;
    AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, std::string_view name);

    /// Throws `InvalidOperationError` for no group.
    AudioMixer& Mixer() const;
    /// What the group's sounds are multiplied by; 1 for no group.
    float Gain() const;
    /// "Mixer/Group"; empty for no group.
    std::string Path() const;

private:
    std::shared_ptr<AudioMixer> _mixer;
    std::size_t _index = 0;
};

template <>
struct JsonCodec<AudioMixerGroup> {
    static void Read(const JsonView& json, AudioMixerGroup& group, const JsonContext& context);
    static void Write(JsonWriter& writer, const AudioMixerGroup& group, const JsonContext&) {
        writer.String(group.Path());
    }
};

} // namespace ovelin::engine
