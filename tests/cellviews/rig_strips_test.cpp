#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/skeleton/rig_renderer.h"
#include "engine/skeleton/skeleton_components.h"
#include "support/picture/picture.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

namespace fs = std::filesystem;

constexpr int Moments = 8;
constexpr float PixelsPerUnit = 48;
/// Half the side of the square that a rig keeps to: its socket and the sockets around it.
constexpr float Reach = 3;
/// The view is a little larger, so that what strays beyond the reach is seen.
constexpr float ViewHalfSide = Reach + 0.5f;
constexpr int Side = static_cast<int>(2 * ViewHalfSide * PixelsPerUnit);
constexpr int Margin = static_cast<int>((ViewHalfSide - Reach) * PixelsPerUnit);
/// The camera's background, as a colour and as a pixel.
constexpr const char* BackdropColor = "#2B1650";
constexpr Pixel Backdrop{0x2B, 0x16, 0x50, 0xFF};
constexpr Pixel Gutter{0x16, 0x0A, 0x2B, 0xFF};
/// A pixel further than this from the backdrop in some channel belongs to the rig.
constexpr int InkTolerance = 8;
constexpr int GutterWidth = 2;
/// The last of an idle, then three moments of the mix that follows.
constexpr int MixMoments = 4;

/// What of a frame is not backdrop, in the bitmap's own rows.
struct Ink {
    int Count = 0;
    IVec2 Min{INT_MAX};
    IVec2 Max{INT_MIN};
};

Ink InkOf(const Bitmap& frame) {
    Ink ink;
    const Pixel* pixel = frame.Data();
    for (int y = 0; y < frame.Size().y; ++y) {
        for (int x = 0; x < frame.Size().x; ++x, ++pixel) {
            if (std::abs(pixel->R - Backdrop.R) <= InkTolerance &&
                std::abs(pixel->G - Backdrop.G) <= InkTolerance &&
                std::abs(pixel->B - Backdrop.B) <= InkTolerance) {
                continue;
            }
            ++ink.Count;
            if (x < ink.Min.x) ink.Min.x = x;
            if (y < ink.Min.y) ink.Min.y = y;
            if (x > ink.Max.x) ink.Max.x = x;
            if (y > ink.Max.y) ink.Max.y = y;
        }
    }
    return ink;
}

struct Frame {
    Bitmap Picture;
    Ink Shown;
};

/// One row of a contact sheet.
struct Strip {
    std::string Name;
    std::vector<Frame> Frames;
};

/// An animation may begin or end with nothing to see, as when a cell is born or goes, but once it
/// shows, it goes on showing until it has finished with the rig.
void ExpectShowsThroughout(std::span<const Frame> frames, const std::string& what) {
    const auto shows = [](const Frame& frame) { return frame.Shown.Count > 0; };
    const auto first = std::ranges::find_if(frames, shows);
    const auto last = std::find_if(frames.rbegin(), frames.rend(), shows).base();
    EXPECT_NE(first, frames.end()) << what << " shows nothing";
    for (auto frame = first; frame < last; ++frame) {
        EXPECT_TRUE(shows(*frame)) << what << " vanishes at moment " << frame - frames.begin();
    }
}

/// Puts the strips' frames in rows, each cut to the box around all of their ink, and lists the
/// rows in a text file beside it.
void SaveSheet(const std::vector<Strip>& strips, const std::string& legend, const fs::path& path) {
    Ink ink;
    std::size_t columns = 0;
    for (const Strip& strip : strips) {
        columns = std::max(columns, strip.Frames.size());
        for (const Frame& frame : strip.Frames) {
            if (frame.Shown.Count == 0) continue;
            ink.Min = glm::min(ink.Min, frame.Shown.Min);
            ink.Max = glm::max(ink.Max, frame.Shown.Max);
        }
    }
    const IVec2 min = glm::max(ink.Min - 4, IVec2(0));
    const IVec2 cell = glm::min(ink.Max + 5, IVec2(Side)) - min;
    const IVec2 pitch = cell + GutterWidth;
    Bitmap sheet({pitch.x * static_cast<int>(columns), pitch.y * static_cast<int>(strips.size())},
                 Gutter);
    std::ofstream text(fs::path(path).replace_extension(".txt"));
    text << legend;
    for (int row = 0; row < static_cast<int>(strips.size()); ++row) {
        text << row + 1 << ' ' << strips[row].Name << '\n';
        for (int column = 0; column < static_cast<int>(strips[row].Frames.size()); ++column) {
            const Bitmap& picture = strips[row].Frames[column].Picture;
            for (int y = 0; y < cell.y; ++y) {
                std::copy_n(&picture.At(min.x, min.y + y), cell.x,
                            &sheet.At(column * pitch.x, row * pitch.y + y));
            }
        }
    }
    SavePng(sheet, path);
}

class RigStrips : public testing::Test {
protected:
    RigStrips() {
        AddDrawing(*world, {Side, Side});
        RegisterSkeletonComponents(world->GetComponentRegistry());
        world.Make(fmt::format(
            R"({{"components": {{"Camera": {{"OrthographicSize": {}, "BackgroundColor": "{}"}}}}}})",
            ViewHalfSide, BackdropColor));
    }

    /// Steps a frame, which moves the rig's tracks on by the frame's time, and checks that what
    /// the rig shows keeps within its reach.
    Frame Draw(const std::string& what) {
        Bitmap picture = Capture(*world);
        const Ink ink = InkOf(picture);
        if (ink.Count > 0) {
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(ink.Min, IVec2(Margin))) &&
                        glm::all(glm::lessThan(ink.Max, IVec2(Side - Margin))))
                << what << " reaches beyond the sockets around it";
        }
        return {std::move(picture), ink};
    }

    /// Evenly spaced moments of each animation, but never exactly its beginning or end.
    std::vector<Strip> DrawAnimations(Rig& rig, const std::string& where) {
        std::vector<Strip> strips;
        for (const RigAnimationPtr& animation : rig.Data().Animations) {
            const std::string what = where + " " + animation->Name;
            Strip& strip = strips.emplace_back(Strip{animation->Name, {}});
            rig.ClearTracks();
            for (int moment = 0; moment < Moments; ++moment) {
                rig.PoseAt(animation->Name, (moment + 0.5f) / Moments * animation->Duration);
                strip.Frames.push_back(Draw(what));
            }
            ExpectShowsThroughout(strip.Frames, what);
        }
        return strips;
    }

    /// For each animation but the idles, a row of the moments in which it takes over from the
    /// middle of each idle, where that is furthest from rest: the last frame of the idle, then the
    /// first frame, the middle and the end of the mix.
    std::vector<Strip> DrawMixes(Rig& rig, const std::vector<RigAnimationPtr>& idles) {
        std::vector<Strip> strips;
        for (const RigAnimationPtr& next : rig.Data().Animations) {
            if (std::ranges::find(idles, next) != idles.end()) continue;
            Strip& strip = strips.emplace_back(Strip{next->Name, {}});
            const int mix = static_cast<int>(
                std::lround(next->Mix.value_or(rig.DefaultMix) / TestWorld::FrameTime));
            for (const RigAnimationPtr& idle : idles) {
                const std::string what = rig.Data().Name() + " " + idle->Name + " > " + next->Name;
                rig.ClearTracks();
                rig.Play(0, idle, Loop::Yes);
                rig.Advance(idle->Duration / 2 - TestWorld::FrameTime);
                strip.Frames.push_back(Draw(what));
                rig.Play(0, next);
                int frames = 0;
                for (const int moment : {1, std::max(2, (mix + 1) / 2), std::max(3, mix)}) {
                    rig.Advance((moment - frames - 1) * TestWorld::FrameTime);
                    frames = moment;
                    strip.Frames.push_back(Draw(what));
                }
                ExpectShowsThroughout(std::span(strip.Frames).last(MixMoments), what);
            }
        }
        return strips;
    }

    TestWorld world;
};

TEST_F(RigStrips, EveryAnimationOfEveryRigShowsWithinReachAndTakesOverFromEachIdle) {
    const char* variable = std::getenv("OVELIN_PICTURES");
    const std::optional<fs::path> folder =
        variable && *variable ? std::optional<fs::path>(variable) : std::nullopt;
    for (const std::string& rigName : world->GetAssets().Names(".rig")) {
        SceneObject& object = world.Make(
            fmt::format(R"({{"components": {{"RigRenderer": {{"Rig": "{}"}}}}}})", rigName));
        Rig& rig = object.RequireComponent<RigRenderer>().GetRig();
        for (const RigSkin& skin : rig.Data().Skins) {
            const std::string where = skin.Name.empty() ? rigName : rigName + " " + skin.Name;
            rig.SetSkin(skin.Name);
            const std::vector<Strip> strips = DrawAnimations(rig, where);
            if (folder) SaveSheet(strips, "", *folder / (where + ".png"));
        }

        // Mixes are a matter of the pose, which is much the same in every skin.
        rig.SetSkin(rig.Data().Skins[rig.Data().DefaultSkin].Name);
        std::vector<RigAnimationPtr> idles;
        std::string legend = "Columns, in groups of four: the middle of ";
        for (const RigAnimationPtr& animation : rig.Data().Animations) {
            if (!animation->Name.starts_with("idle")) continue;
            idles.push_back(animation);
            legend += fmt::format("{}\"{}\"", idles.size() > 1 ? ", " : "", animation->Name);
        }
        legend += ", then one frame, half and all of the mix into the row's animation.\n";
        const std::vector<Strip> mixes = DrawMixes(rig, idles);
        if (folder && !idles.empty()) {
            SaveSheet(mixes, legend, *folder / (rigName + " mixes.png"));
        }
        object.DestroyNow();
    }
}

} // namespace
} // namespace ovelin::test
