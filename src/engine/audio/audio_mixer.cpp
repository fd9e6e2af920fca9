/*
 * Turns names into positions in a mixer's list of groups, and decibels into gain. An
 * AudioMixerGroup looks its name up once, when it is made, and then keeps the index; this works
 * because the list does not change after Load. Gain reads the decibels afresh on each call, so
 * SetParameter affects groups that already exist.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/error.h"

namespace ovelin::engine {

std::shared_ptr<AudioMixer> AudioMixer::Load(Assets& assets, const std::string& name) {
    auto mixer = std::make_shared<AudioMixer>();
    FieldList().Add("Groups", mixer->_groups).Read(assets.ReadJson(name, ".mixer"), {});
    return mixer;
}

float AudioMixer::GetParameter(std::string_view parameter) const {
    return _groups[IndexOf(&Group::Parameter, parameter)].Decibels;
}

void AudioMixer::SetParameter(std::string_view parameter, float decibels) {
    _groups[IndexOf(&Group::Parameter, parameter)].Decibels = decibels;
}

// Searches by whichever member `key` points to, the name or the parameter. With duplicates the
// first match wins.
std::size_t AudioMixer::IndexOf(std::string Group::*key, std::string_view value) const {
    const auto found = std::ranges::find(_groups, value, key);
    if (found == _groups.end()) {
        throw DataError(fmt::format(R"(The mixer "{}" has no "{}")", Name(), value));
    }
    return found - _groups.begin();
}

// `mixer` must not be null. The lookup uses `_mixer`, which is declared before `_index` and so
// already holds the moved pointer.
AudioMixerGroup::AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, std::string_view name)
    : _mixer(std::move(mixer)), _index(_mixer->IndexOf(&AudioMixer::Group::Name, name)) {}

AudioMixer& AudioMixerGroup::Mixer() const {
    if (!_mixer) throw InvalidOperationError("No mixer group is set");
    return *_mixer;
}

float AudioMixerGroup::Gain() const {
    constexpr float DecibelsPerDecade = 20;
    const float decibels = _mixer ? _mixer->_groups[_index].Decibels : 0;
    // -20 decibels give 0.1, and 0 gives 1, which is also the result for no group. From -80 down
    // the gain is exactly 0 rather than 0.0001.
    return decibels > AudioMixer::SilentDecibels ? std::pow(10.0f, decibels / DecibelsPerDecade)
                                                 : 0;
}

std::string AudioMixerGroup::Path() const {
    return _mixer ? _mixer->Name() + '/' + _mixer->_groups[_index].Name : "";
}

void JsonCodec<AudioMixerGroup>::Read(const JsonView& json, AudioMixerGroup& group,
                                      const JsonContext& context) {
    const std::string& path = json.AsString();
    if (path.empty()) {
        group = {};
        return;
    }
    // Splits at the first slash, so a group's name may contain more of them: "Main/Music/Quiet" is
    // the group "Music/Quiet" of "Main".
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos || !context.Library) json.Fail(R"(expected "Mixer/Group")");
    try {
        group = {context.Library->Load<AudioMixer>(path.substr(0, slash)), path.substr(slash + 1)};
    } catch (const DataError& error) {
        // Thrown again through the view, so that the error also names the place that refers to the
        // mixer.
        json.Fail(error.what());
    }
}

} // namespace ovelin::engine
