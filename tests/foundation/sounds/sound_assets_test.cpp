/*
 * Checks the game's sound files and libraries rather than the playing code: names must resolve,
 * clips must be neither silent nor at full scale, and loops must join smoothly. Decode turns a
 * clip or one end of it into samples, and Peak, Step and LargestStep measure them.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include <gtest/gtest.h>

#include "engine/audio/ogg_decoder.h"
#include "engine/platform/preferences/preferences.h"
#include "foundation/foundation_components.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;

/// Up to `count` samples from `start`, which counts from the end when it is negative.
std::vector<StereoSample> Decode(const AudioClip& clip, std::int64_t start, std::int64_t count) {
    OggDecoder decoder(clip.File());
    decoder.Seek(start < 0 ? decoder.SampleCount() + start : start);
    // Limits the buffer to the clip's length, so a count of INT64_MAX means the whole clip. The
    // resize then drops whatever was not read.
    std::vector<StereoSample> samples(std::min(count, decoder.SampleCount()));
    samples.resize(decoder.Read(samples));
    return samples;
}

// Takes the louder of the two channels. No samples give 0, which fails the audibility check.
float Peak(const std::vector<StereoSample>& samples) {
    float peak = 0;
    const StereoSample* end = samples.data() + samples.size();
    for (const StereoSample* sample = samples.data(); sample != end; ++sample) {
        peak = std::fmax(peak, std::fmax(std::fabs(sample->Left), std::fabs(sample->Right)));
    }
    return peak;
}

float Step(StereoSample from, StereoSample to) {
    return std::max(std::abs(to.Left - from.Left), std::abs(to.Right - from.Right));
}

// Fewer than two samples have no step between them and give 0.
float LargestStep(std::span<const StereoSample> samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, Step(samples[i - 1], samples[i]));
    }
    return largest;
}

struct SoundAssets : testing::Test {
    SoundAssets() {
        RegisterFoundationComponents(Game->GetComponentRegistry());
        Game->Add<Preferences>();
        Service = Game->GetScenes().Instantiate("OvelinSounds").GetComponent<OvelinSounds>();
    }

    TestWorld Game;
    OvelinSounds* Service;
};

TEST_F(SoundAssets, EveryNameThatTheGamePlaysResolves) {
    for (const char* name :
         {"Lab", "Chapter 1", "Chapter 2", "Chapter 3", "Click 1", "Click 2", "Click 3", "Click 4",
          "Undo Move", "Win 2", "Loose", "Sparcle", "Bomb Loop", "Bomb Appear", "Bomb Shock",
          "Cell Select", "Cell Shock", "Cell Cant Move", "Yahoo"}) {
        // Names the missing sound and goes on, so one run lists every name that fails.
        EXPECT_NO_THROW(Service->GetItemByName(name)) << name;
    }
    for (const char* library : {"Jumping", "Replication", "Voices"}) {
        EXPECT_NO_THROW(Service->GetRandomItemName(library)) << library;
    }
}

TEST_F(SoundAssets, EveryClipIsAudibleAndDoesNotClip) {
    for (const std::string& name : Game->GetAssets().Names(".ogg")) {
        const float peak = Peak(Decode(*Game->GetAssets().Load<AudioClip>(name), 0, INT64_MAX));
        EXPECT_GT(peak, 0.05f) << name;
        // A peak of 1 is full scale, where the wave may have been cut off.
        EXPECT_LT(peak, 1) << name;
    }
}

TEST_F(SoundAssets, LoopsJoinUpWithoutAClick) {
    constexpr int Nearby = 500;
    constexpr float Inaudible = 0.005f;
    for (const char* name :
         {"Lab", "Chapter 1", "Chapter 2", "Chapter 3", "Sparcle", "Bomb Loop"}) {
        const AudioClip& clip = *Service->GetItemByName(name).Clip;
        const auto head = Decode(clip, 0, Nearby);
        const auto tail = Decode(clip, -Nearby, Nearby);
        // The jump from the last sample to the first may be as large as the steps near either end,
        // since a loud passage covers it. For quiet ends the floor applies: with largest steps of
        // 0.001 and 0.002, a jump of up to 0.005 passes.
        EXPECT_LE(Step(tail.back(), head.front()),
                  std::max({LargestStep(head), LargestStep(tail), Inaudible}))
            << name;
    }
}

} // namespace
} // namespace ovelin::test
