/*
 * Checks the service that plays effects, loops and music by name, and that keeps their volumes in
 * the preferences. A test makes the service, calls it, steps the world, and then looks at the
 * device's playing sources or the mixer's parameters. Stored volumes have to be set before
 * MakeService.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/audio_device.h"
#include "engine/platform/preferences/preferences.h"
#include "foundation/foundation_components.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Sounds : testing::Test {
    Sounds() { RegisterFoundationComponents(Game->GetComponentRegistry()); }

    // Lays the given fields over the "OvelinSounds" template, so the default "{}" leaves the
    // template's own values.
    OvelinSounds& MakeService(std::string_view fields = "{}") {
        const std::string json = fmt::format(
            R"({{"template": "OvelinSounds", "components": {{"OvelinSounds": {}}}}})", fields);
        return Game.Make(json).RequireComponent<OvelinSounds>();
    }

    std::vector<std::string> Playing() const {
        std::vector<std::string> clips;
        for (const auto* source : Device.PlayingSources()) {
            clips.push_back(source->PlayingClip()->Name());
        }
        return clips;
    }

    // Fails with std::out_of_range when nothing is playing.
    const AudioSource& OnlySource() const { return *Device.PlayingSources().at(0); }

    float Decibels(const char* parameter) const {
        return Game->GetAssets().Load<AudioMixer>("DefaultMixer")->GetParameter(parameter);
    }

    // Both items have the same clip, pitch and volume and differ only in "UseEffects", so a
    // difference in how they sound comes from that switch.
    TestWorld Game{TestWorld::Files{{"Tones.sounds", R"({"Items": [
        {"Name": "Low", "Clip": "Tone440", "UseEffects": true, "Pitch": 0.8, "Volume": 0.5},
        {"Name": "Plain", "Clip": "Tone440", "Pitch": 0.8, "Volume": 0.5}]})"}}};
    Preferences& Store = Game->Add<Preferences>();
    AudioDevice& Device = Game->Add<AudioDevice>();
};

TEST_F(Sounds, AnEffectTakesItsPitchAndVolumeAndGivesItsSourceBack) {
    OvelinSounds& sounds = MakeService(R"({"Libraries": ["Tones"]})");
    // Low multiplies its own pitch by the one asked for, 0.8 * 1.5 = 1.2, and keeps its volume of
    // 0.5. Plain ignores both of its values and plays at 1.5 and full volume.
    const struct {
        const char* Name;
        float Pitch;
        float Volume;
    } cases[] = {{"Low", 1.2f, 0.5f}, {"Plain", 1.5f, 1}};
    for (const auto& [name, pitch, volume] : cases) {
        const RoutineHandle handle = Game.Start(sounds.PlayAndWait(name, 1.5f));
        EXPECT_FLOAT_EQ(OnlySource().Pitch, pitch);
        EXPECT_EQ(OnlySource().Volume, volume);
        EXPECT_EQ(OnlySource().Group.Path(), "DefaultMixer/Effects");
        // The clip lasts about 120 steps at pitch 1, so Low should end after 100 and Plain after
        // 80, give or take 2.
        EXPECT_NEAR(Game.StepUntil([&handle] { return handle.IsDone(); }), 120 / pitch, 2);
    }
    // Two sounds have played one after the other, so the second must have reused the first one's
    // source.
    EXPECT_EQ(Device.LiveSourceCount(), 1u);
}

TEST_F(Sounds, RandomPicksReachEveryItem) {
    OvelinSounds& sounds = MakeService();
    for (int i = 0; i < 40; ++i) {
        sounds.PlayRandomFromLibrary("Jumping");
        sounds.PlayRandom({"Click 1", "Click 2"});
    }
    const auto playing = Playing();
    // No step is taken in the loop, so all 40 * 2 sounds are still playing.
    EXPECT_EQ(playing.size(), 80u);
    EXPECT_EQ(std::set(playing.begin(), playing.end()).size(), 6u);
}

TEST_F(Sounds, AStoppedLoopLeavesTheNextUserOfItsSourceAlone) {
    OvelinSounds& sounds = MakeService();
    const auto first = sounds.PlayLoop("Bomb Loop");
    Game.Start(first->FadeAndStop(0.5f));
    // Stops the loop while its fade is still running, which leaves a routine that could yet reach
    // the source.
    first->StopLoop();

    const auto second = sounds.PlayLoop("Sparcle");
    // By now the source has passed to the second loop, so neither this repeated stop nor the old
    // fade may touch it. The long wait gives the fade time to do harm.
    first->StopLoop();
    Game.StepSeconds(20);
    EXPECT_THAT(Playing(), ElementsAre("SoundSparkle"));
    EXPECT_EQ(OnlySource().Volume, 1);

    sounds.Play("Yahoo");
    EXPECT_EQ(Device.LiveSourceCount(), 2u);
}

TEST_F(Sounds, MusicFadesOverToTheLastTrackAskedFor) {
    OvelinSounds& sounds = MakeService();
    sounds.PlayMusic("Lab");
    // Asking again for the current track must not restart it, which its position of 1 second
    // shows.
    sounds.PlayMusic("Lab");
    Game.StepSeconds(1);
    EXPECT_NEAR(OnlySource().Time(), 1, 0.01);

    sounds.PlayChapterMusic(1);
    Game.StepSeconds(0.15f);
    // Comes halfway through the fade-out, as the volume of 0.5 shows. Chapter 1 is replaced before
    // it is ever heard.
    sounds.PlayChapterMusic(3);
    EXPECT_THAT(Playing(), ElementsAre("MusicLab"));
    EXPECT_NEAR(OnlySource().Volume, 0.5, 0.01);

    Game.StepSeconds(1);
    EXPECT_THAT(Playing(), ElementsAre("MusicChapter3"));
    EXPECT_EQ(OnlySource().Volume, 1);
    EXPECT_EQ(OnlySource().Group.Path(), "DefaultMixer/Music");
}

TEST_F(Sounds, MusicSlowsDownAndRecovers) {
    OvelinSounds& sounds = MakeService();
    // Without music this must do no harm. The later call repeats the request, and the pitch must
    // stay 0.7 rather than become 0.7 * 0.7 = 0.49.
    sounds.SlowDownMusic();
    sounds.PlayMusic("Lab");
    sounds.SlowDownMusic();
    Game.StepSeconds(0.3f);
    EXPECT_EQ(OnlySource().Pitch, 0.7f);

    sounds.RestoreMusicTempo();
    Game.StepSeconds(0.3f);
    EXPECT_EQ(OnlySource().Pitch, 1);
}

TEST_F(Sounds, VolumesComeFromTheStoreAndGoBackToIt) {
    Store.SetFloat("EffectsVolume", -80);
    OvelinSounds& sounds = MakeService();
    EXPECT_EQ(Decibels("MusicVolume"), -11);
    EXPECT_EQ(Decibels("EffectsVolume"), -80);
    EXPECT_FALSE(sounds.IsMusicMuted());
    EXPECT_TRUE(sounds.IsSoundsMuted());

    sounds.MuteMusic(true);
    sounds.MuteEffects(false);
    EXPECT_EQ(Decibels("MusicVolume"), -80);
    // Unmuting gives 0 here rather than the stored -80, which would itself count as muted. Music,
    // which had an audible volume, returns to its -11.
    EXPECT_EQ(Decibels("EffectsVolume"), 0);
    EXPECT_TRUE(sounds.IsMusicMuted());
    EXPECT_FALSE(sounds.IsSoundsMuted());

    sounds.MuteMusic(false);
    EXPECT_EQ(Store.GetFloat("MusicVolume"), -11);
}

TEST_F(Sounds, UnknownAndRepeatedNamesAreErrors) {
    OvelinSounds& sounds = MakeService();
    sounds.Play("Moo");
    // Play reports an unknown name to the log, whereas PlayMusic and PlayRandomFromLibrary throw.
    EXPECT_THAT(Game.TakeErrors(), ElementsAre(HasSubstr("no sound \"Moo\"")));
    EXPECT_THAT(ErrorOf([&] { sounds.PlayMusic("Moo"); }), HasSubstr("no sound \"Moo\""));
    EXPECT_THAT(ErrorOf([&] { sounds.PlayRandomFromLibrary("Cows"); }), HasSubstr("\"Cows\""));
    EXPECT_THAT(Playing(), IsEmpty());

    MakeService(R"({"Libraries": ["Tones", "Tones"]})");
    // Loading the library twice repeats both names, but a single error is reported, for the first
    // of them.
    EXPECT_THAT(Game.TakeErrors(), ElementsAre(HasSubstr("More than one sound is named \"Low\"")));
}

} // namespace
} // namespace ovelin::test
