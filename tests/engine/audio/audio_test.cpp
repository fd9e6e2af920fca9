/*
 * Plays a known tone through the audio device, records what comes out and measures it by pitch and
 * loudness instead of comparing samples. The fixture steps the game world while the device
 * records, so sound advances with game time. The last test runs in a process of its own, where no
 * output device can be opened.
 */
#include <cmath>
#include <cstdlib>
#include <span>

#include <gmock/gmock.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using testing::HasSubstr;

/// The tone lasts two seconds, at half of full scale.
constexpr float ToneHertz = 440;
constexpr float TonePeak = 0.5f;

// Counts how often the left channel rises through zero, which a sine does once a period. 440 Hz
// over two seconds gives about 880 rises, and dividing by those two seconds gives 440 again. The
// sound must not be empty.
float Hertz(std::span<const StereoSample> sound) {
    int rises = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) {
        if (sound[i - 1].Left < 0 && sound[i].Left >= 0) ++rises;
    }
    return static_cast<float>(rises * AudioDevice::RecordingSampleRate) /
           static_cast<float>(sound.size());
}

/// Of a sine wave with the same power.
float Peak(std::span<const StereoSample> sound) {
    // A sine of peak p has a mean square of p * p / 2. Summed over two equal channels that is p *
    // p, so the root is the peak itself.
    float energy = 0;
    for (const auto& [left, right] : sound) energy += left * left + right * right;
    return std::sqrt(energy / static_cast<float>(sound.size()));
}

struct Audio : testing::Test {
    std::vector<StereoSample> Listen(float seconds) {
        Device.StartRecording();
        Game.StepSeconds(seconds);
        return Device.TakeRecording();
    }

    int FramesUntilStopped() {
        return Game.StepUntil([this] { return !Source.IsPlaying(); });
    }

    // Members are made in the order they are declared, and the three below all draw on the world,
    // so it has to stay first.
    TestWorld Game{{
        {"Desk.mixer", R"({"Groups": [{"Name": "Music", "Parameter": "MusicVolume"}]})"},
        {"Noise.ogg", "OggS and nothing more"},
    }};
    AudioDevice& Device = Game->Add<AudioDevice>();
    AudioSource& Source = Game.Make("{}").AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> Tone = Game->GetAssets().Load<AudioClip>("Tone440");
};

TEST_F(Audio, APitchedClipIsHeardHigherAndShorter) {
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        Source.Pitch = pitch;
        Source.Play(Tone);
        // The two-second tone lasts 1 s at pitch 2 and 4 s at pitch 0.5. Listening for just that
        // long leaves the next half second to prove that it has ended.
        const auto sound = Listen(Tone->Length() / pitch);
        EXPECT_NEAR(Hertz(sound), ToneHertz * pitch, 2);
        EXPECT_NEAR(Peak(sound), TonePeak, 0.02);

        EXPECT_LT(Peak(Listen(0.5f)), 0.01);
        EXPECT_FALSE(Source.IsPlaying());
    }
}

TEST_F(Audio, SoundsTakeTheirTimeWhenNobodyListens) {
    Source.Pitch = 2;
    Source.Play(Tone);
    // Two seconds at double pitch take one second, which is 60 frames of the test world.
    EXPECT_NEAR(FramesUntilStopped(), 60, 1);
    EXPECT_TRUE(Device.TakeRecording().empty());
}

TEST_F(Audio, SeekingSkipsTheBeginning) {
    Source.Play(Tone);
    Source.Seek(1.5f);
    // Half a second of the tone is left after the seek: all of it must sound, and then nothing.
    EXPECT_NEAR(Peak(Listen(0.5f)), TonePeak, 0.02);
    EXPECT_LT(Peak(Listen(0.5f)), 0.01);
}

TEST_F(Audio, ALoopHasNoGapAndEndsWhenStopped) {
    Source.PlayLooping(Tone);
    Game.StepSeconds(1);
    const auto sound = Listen(6);
    constexpr std::size_t Window = 200;
    // Windows overlap by half, so a gap at the edge of one lies in the middle of the next. Six
    // seconds of a two-second clip cross its seam three times.
    for (std::size_t at = Window; at + Window < sound.size(); at += Window / 2) {
        ASSERT_NEAR(Peak(std::span(sound).subspan(at, Window)), TonePeak, 0.04) << at;
    }
    // Seven seconds have played in all, which is three rounds of two seconds and one second more.
    EXPECT_NEAR(Source.Time(), 1, 0.01);

    Source.Stop();
    EXPECT_LT(Peak(Listen(0.5f)), 0.01);
}

TEST_F(Audio, AGroupTurnsItsSoundsDownInDecibels) {
    const auto mixer = Game->GetAssets().Load<AudioMixer>("Desk");
    Source.Group = {mixer, "Music"};
    Source.Volume = 0.5f;
    Source.PlayLooping(Tone);

    const struct {
        float Decibels;
        // The gain is the source's volume times 10 to the power of decibels / 20: -20 gives 0.5 *
        // 0.1 = 0.05. For -80 the tolerance is 0 as well, so the group must be wholly silent and
        // not just faint.
        float Gain;
    } cases[] = {{0, 0.5f}, {-20, 0.05f}, {-80, 0}};
    for (const auto& [decibels, gain] : cases) {
        mixer->SetParameter("MusicVolume", decibels);
        // This recording is thrown away, so that the change from the last volume is not measured.
        Listen(0.1f);
        EXPECT_NEAR(Peak(Listen(0.3f)), TonePeak * gain, 0.02 * gain);
    }
    EXPECT_THAT(ErrorOf([&] { mixer->SetParameter("Bass", 0); }), HasSubstr("has no \"Bass\""));
}

TEST_F(Audio, ASoundOutlastsItsSourceButALoopDoesNot) {
    Device.StartRecording();
    Source.Play(Tone);
    // The sound was started before its object goes, and must still be heard for its full two
    // seconds. Only then may the device have no live source left.
    Source.Object().Destroy();
    EXPECT_NEAR(Peak(Listen(2)), TonePeak, 0.02);
    EXPECT_EQ(Device.LiveSourceCount(), 0u);

    auto& looping = Game.Make("{}").AddComponent<AudioSource>();
    looping.PlayLooping(Tone);
    Listen(0.5f);
    looping.Object().SetActive(false);
    EXPECT_LT(Peak(Listen(0.5f)), 0.01);
    EXPECT_TRUE(Device.PlayingSources().empty());
}

TEST_F(Audio, ADamagedClipIsNamed) {
    EXPECT_THAT(ErrorOf([this] { Game->GetAssets().Load<AudioClip>("Noise"); }),
                HasSubstr("Noise.ogg cannot be read"));
}

/// Exits with 0 when a machine without a device gives one warning and a sound takes its time.
[[noreturn]] void PlayWithoutADevice() {
    // Has to be set before the first device is made, or it would have no effect.
    setenv("ALSOFT_DRIVERS", "none", 1);
    bool isSound = false;
    {
        TestWorld world;
        world->Add<AudioDevice>(AudioDevice::Output::Speakers);
        auto& source = world.Make("{}").AddComponent<AudioSource>();
        source.Play(world->GetAssets().Load<AudioClip>("Tone440"));
        const int frames = world.StepUntil([&source] { return !source.IsPlaying(); });
        isSound = frames == 120 && world.TakeWarnings().size() == 1 && world.TakeErrors().empty();
    }
    // The world is gone by now, so its teardown is part of the test. The process then leaves at
    // once, without running exit handlers.
    std::_Exit(isSound ? 0 : 1);
}

TEST(AudioDeathTest, WithoutADeviceTheGameWarnsOnceAndGoesOn) {
    // A fresh process, since OpenAL reads its settings only once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayWithoutADevice(), testing::ExitedWithCode(0), testing::Eq(""));
}

} // namespace
} // namespace ovelin::test
