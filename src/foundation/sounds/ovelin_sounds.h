#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "foundation/sounds/loop_control.h"
#include "foundation/sounds/sound_library.h"

namespace ovelin::foundation {

/// All sound of the game: effects and loops by name, one music track at a time, and the two stored
/// volumes. It is made from the template "OvelinSounds" and needs the world's `Preferences`.
///
/// A name that no library holds is a `DataError`; `Play` logs it instead of throwing.
class OvelinSounds final : public Component {
public:
    using LoopControl = foundation::LoopControl;

    /// Each is a key of the preference store and a parameter of the mixer, in decibels.
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SoundsVolumeKey = "EffectsVolume";
    static constexpr float DefaultMusicAmplification = -11;

    /// `pithOverride` multiplies the item's own pitch.
    void Play(std::string clipName, std::optional<float> pithOverride = {});
    void PlayRandom(const std::vector<std::string>& clipNames);
    void PlayRandomFromLibrary(const std::string& libraryName,
                               std::optional<float> pithOverride = {});
    /// Ends when the sound does.
    Routine PlayAndWait(std::string clipName, std::optional<float> pithOverride = {});

    [[nodiscard]] std::shared_ptr<LoopControl> PlayLoop(const std::string& clipName);

    const std::string& GetRandomItemName(const std::string& libraryName) const;
    const SoundLibraryItem& GetItemByName(const std::string& itemName) const;

    /// Fades the playing track out first. Of several requests during a fade, the last one wins.
    void PlayMusic(const std::string& trackName);
    void PlayChapterMusic(int chapterNumber);
    void SlowDownMusic();
    void RestoreMusicTempo();

    void MuteMusic(bool mute);
    void MuteEffects(bool mute);
    bool IsMusicMuted() const;
    bool IsSoundsMuted() const;

    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;

private:
    void IndexLibraries();
    SoundScope LendSource(const SoundLibraryItem& item, const AudioMixerGroup& group);
    std::shared_ptr<LoopControl> StartLoop(const std::string& name, const AudioMixerGroup& group);
    Routine ChangeTrack();
    void BendMusic(float pitch);
    float StoredVolume(const char* key, float fallback) const;
    void SetVolume(const AudioMixerGroup& group, const char* key, float decibels);

    std::shared_ptr<SoundLibrary> _soundLibrary;
    std::shared_ptr<SoundLibrary> _musicLibrary;
    std::vector<std::shared_ptr<SoundLibrary>> _libraries;
    AudioMixerGroup _soundMixer;
    AudioMixerGroup _musicMixer;

    std::unordered_map<std::string, const SoundLibraryItem*> _soundsMap;
    std::unordered_map<std::string, const SoundLibrary*> _aditionalLibraries;
    std::shared_ptr<SoundScope::Queue> _freeSources = std::make_shared<SoundScope::Queue>();

    std::shared_ptr<LoopControl> _musicLoop;
    std::optional<std::string> _musicTrackName;
    RoutineHandle _trackChange;
};

} // namespace ovelin::foundation
