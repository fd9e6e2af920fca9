#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/input/input_event.h"
#include "support/test_world.h"

namespace ovelin::test {

struct TestGameSettings {
    IVec2 Size{1280, 720};
    TestWorld::Files ExtraAssets;
    /// Give two games one folder to play a restart. Without one, the game has its own.
    std::optional<std::filesystem::path> DataFolder;
};

/// A test world with the whole engine: an offscreen window, sound that goes to memory and a
/// preference store on disk. Components of higher layers are for the test to register.
/// Its screen is drawn only by `Capture` (support/picture/picture.h).
///
/// The player's actions go through SDL's event queue, as real ones do, and each steps the frames
/// that it takes. Positions are pixels from the lower left; the pointer lands mid-pixel.
class TestGame : private TempFolder, public TestWorld {
public:
    // The folder is a base only so that it outlasts the world, which saves as it ends.
    explicit TestGame(const TestGameSettings& settings = {});

    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    void MovePointer(Vec2 to);
    void Press(Vec2 at);
    /// Where the pointer is.
    void Release();
    /// A press and its release, which takes two frames.
    void Tap(Vec2 at);
    /// Presses, moves in equal steps and releases.
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void TurnWheel(Vec2 notches);

    void Type(std::string_view text);
    void PressKey(Key key);

    void Resize(IVec2 size);
    void SetMinimized(bool isMinimized);
    /// Clicks the window's close button.
    void Close();

private:
    std::filesystem::path _dataFolder;
    Vec2 _pointer;
};

} // namespace ovelin::test
