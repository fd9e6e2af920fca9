/*
 * Plays clips by name on audio sources that are lent from a queue and go back to it when their
 * scope ends. Creation indexes the libraries by item name, and effects, loops and music look their
 * item up there before they borrow a source. Music keeps one loop and the name of the wanted
 * track; a change fades the loop out and then starts whichever name is wanted by then. Volumes are
 * written to the preference store and the mixer together, and are read back from the store at
 * creation.
 */
#include "foundation/sounds/ovelin_sounds.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/platform/preferences/preferences.h"
#include "engine/scene/world.h"

namespace ovelin::foundation {
namespace {

constexpr float DefaultEffectsAmplification = 0;
// There is no separate mute flag: a stored volume under this threshold counts as muted. With
// nothing stored the fallbacks, -11 and 0, lie above it, so both channels start audible.
constexpr float MutedBelowDecibels = -70;

constexpr float TrackFadeSeconds = 0.3f;
constexpr float TempoChangeSeconds = 0.25f;
constexpr float PausedTempo = 0.7f;

template <class T>
const T& PickOne(const std::vector<T>& choices) {
    // The result refers into `choices`, which must outlive its use. An empty list has no valid
    // index, so `at` cannot return for one.
    return choices.at(SharedRandom().Next(static_cast<int>(choices.size())));
}

template <class T>
using Index = std::unordered_map<std::string, const T*>;

template <class T>
void Enter(Index<T>& index, std::string_view kind, const std::string& name, const T& entry) {
    // `emplace` keeps an existing entry and reports false, so a duplicate throws without replacing
    // the first. The index stores the address of the entry, which must therefore neither move nor
    // die while the index is in use.
    if (!index.emplace(name, &entry).second) {
        throw DataError(fmt::format("More than one {} is named \"{}\"", kind, name));
    }
}

template <class T>
const T& LookUp(const Index<T>& index, std::string_view kind, const std::string& name) {
    const auto found = index.find(name);
    if (found == index.end()) throw DataError(fmt::format("There is no {} \"{}\"", kind, name));
    return *found->second;
}

} // namespace

void OvelinSounds::Play(std::string clipName, std::optional<float> pithOverride) {
    StartCoroutine(PlayAndWait(std::move(clipName), pithOverride));
}

void OvelinSounds::PlayRandom(const std::vector<std::string>& clipNames) {
    Play(PickOne(clipNames));
}

void OvelinSounds::PlayRandomFromLibrary(const std::string& libraryName,
                                         std::optional<float> pithOverride) {
    Play(GetRandomItemName(libraryName), pithOverride);
}

Routine OvelinSounds::PlayAndWait(std::string clipName, std::optional<float> pithOverride) {
    const SoundLibraryItem& item = GetItemByName(clipName);
    // The scope lives in the routine's frame, so the source goes back to the queue when the frame
    // is destroyed, without an explicit return.
    const SoundScope scope = LendSource(item, _soundMixer);
    // `LendSource` has already set the item's pitch, so an applied pitch of 1.2 with an override
    // of 0.5 plays at 0.6.
    scope.Source()->Pitch *= pithOverride.value_or(1);
    scope.Source()->Play(item.Clip);
    while (scope.Source() && scope.Source()->IsPlaying()) WAIT(NextFrame());
}

std::shared_ptr<LoopControl> OvelinSounds::PlayLoop(const std::string& clipName) {
    return StartLoop(clipName, _soundMixer);
}

const std::string& OvelinSounds::GetRandomItemName(const std::string& libraryName) const {
    return PickOne(LookUp(_aditionalLibraries, "sound library", libraryName).Items).Name;
}

const SoundLibraryItem& OvelinSounds::GetItemByName(const std::string& itemName) const {
    return LookUp(_soundsMap, "sound", itemName);
}

void OvelinSounds::PlayMusic(const std::string& trackName) {
    // Compares with the track last asked for, not the one being heard. Asking for B while A plays,
    // and for A again during the fade, still ends A's loop and starts a new one.
    if (_musicTrackName == trackName) return;
    _musicTrackName = trackName;
    // The first track starts without a fade. While a change is under way, storing the name above
    // is enough, because `ChangeTrack` reads it after the fade; a second routine would fade the
    // same loop.
    if (!_musicLoop) _musicLoop = StartLoop(trackName, _musicMixer);
    else if (_trackChange.IsDone()) _trackChange = StartCoroutine(ChangeTrack());
}

void OvelinSounds::PlayChapterMusic(int chapterNumber) {
    PlayMusic(fmt::format("Chapter {}", chapterNumber));
}

void OvelinSounds::SlowDownMusic() {
    BendMusic(PausedTempo);
}

void OvelinSounds::RestoreMusicTempo() {
    BendMusic(1);
}

void OvelinSounds::MuteMusic(bool mute) {
    // Unmuting goes to the default level of -11, whatever the volume was before muting.
    SetVolume(_musicMixer, MusicVolumeKey,
              mute ? AudioMixer::SilentDecibels : DefaultMusicAmplification);
}

void OvelinSounds::MuteEffects(bool mute) {
    SetVolume(_soundMixer, SoundsVolumeKey,
              mute ? AudioMixer::SilentDecibels : DefaultEffectsAmplification);
}

bool OvelinSounds::IsMusicMuted() const {
    return StoredVolume(MusicVolumeKey, DefaultMusicAmplification) < MutedBelowDecibels;
}

bool OvelinSounds::IsSoundsMuted() const {
    return StoredVolume(SoundsVolumeKey, DefaultEffectsAmplification) < MutedBelowDecibels;
}

void OvelinSounds::Fields(FieldList& fields) {
    fields.Add("SoundLibrary", _soundLibrary).Add("MusicLibrary", _musicLibrary);
    fields.Add("Libraries", _libraries);
    fields.Add("SoundMixer", _soundMixer).Add("MusicMixer", _musicMixer);
}

void OvelinSounds::OnCreate() {
    IndexLibraries();
    // Sets the mixer alone: the store either holds this value already or lacks it, and then the
    // fallback stays unsaved.
    _musicMixer.Mixer().SetParameter(MusicVolumeKey,
                                     StoredVolume(MusicVolumeKey, DefaultMusicAmplification));
    _soundMixer.Mixer().SetParameter(SoundsVolumeKey,
                                     StoredVolume(SoundsVolumeKey, DefaultEffectsAmplification));
}

void OvelinSounds::IndexLibraries() {
    // One map takes the items of the sound, music and further libraries, so an item name must be
    // unique across them, not just within its own library. It is filled locally and moved in at
    // the end, so `_soundsMap` never holds a partial index.
    Index<SoundLibraryItem> sounds;
    const auto enterItems = [&sounds](const std::shared_ptr<SoundLibrary>& library) {
        if (!library) throw DataError("A sound library is not set");
        for (const SoundLibraryItem& item : library->Items) Enter(sounds, "sound", item.Name, item);
    };
    enterItems(_soundLibrary);
    enterItems(_musicLibrary);
    for (const auto& library : _libraries) {
        enterItems(library);
        Enter(_aditionalLibraries, "sound library", library->Name(), *library);
    }
    _soundsMap = std::move(sounds);
}

SoundScope OvelinSounds::LendSource(const SoundLibraryItem& item, const AudioMixerGroup& group) {
    // A source is added to the object only when none is idle, so one-after-another sounds reuse
    // the same source while overlapping ones make the pool grow.
    if (_freeSources->empty()) _freeSources->emplace_back(Object().AddComponent<AudioSource>());
    AudioSource& source = *_freeSources->front();
    _freeSources->pop_front();

    source.Group = group;
    // Both are set even without effects, because a returned source still has its last borrower's
    // settings, such as volume 0 after a fade.
    source.Volume = item.UseEffects ? item.Volume : 1;
    source.Pitch = item.UseEffects ? item.Pitch : 1;
    // The scope shares ownership of the queue, so a loop that outlives this component still has a
    // queue to return to.
    return {source, _freeSources};
}

std::shared_ptr<LoopControl> OvelinSounds::StartLoop(const std::string& name,
                                                     const AudioMixerGroup& group) {
    const SoundLibraryItem& item = GetItemByName(name);
    SoundScope scope = LendSource(item, group);
    scope.Source()->PlayLooping(item.Clip);
    return std::make_shared<LoopControl>(std::move(scope));
}

Routine OvelinSounds::ChangeTrack() {
    WAIT(_musicLoop->FadeAndStop(TrackFadeSeconds));
    // The name is read after the fade, which is how the latest request wins. Replacing the old
    // loop runs its `StopLoop` once more, which does nothing since its scope is already empty.
    _musicLoop = StartLoop(*_musicTrackName, _musicMixer);
}

void OvelinSounds::BendMusic(float pitch) {
    if (_musicLoop && IsRunning())
        StartCoroutine(_musicLoop->AdjustPitch(TempoChangeSeconds, pitch));
}

float OvelinSounds::StoredVolume(const char* key, float fallback) const {
    return GetWorld().Get<Preferences>().GetFloat(key, fallback);
}

void OvelinSounds::SetVolume(const AudioMixerGroup& group, const char* key, float decibels) {
    GetWorld().Get<Preferences>().SetFloat(key, decibels);
    group.Mixer().SetParameter(key, decibels);
}

} // namespace ovelin::foundation
