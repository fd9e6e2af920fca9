#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/system.h"

struct SDL_Window;
union SDL_Event;

namespace ovelin::engine {

class World;

/// There is no display, or it cannot show OpenGL ES 3. The message is meant for the player.
class DisplayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct WindowSettings {
    std::string Title;
    /// In the desktop's units; a high-density screen has more pixels than that.
    IVec2 Size{1280, 720};
    /// Draws into memory and needs no display. All windows of a process are of one kind.
    bool IsOffscreen = false;
};

/// A resizable window with an OpenGL ES 3 context of its own. At the beginning of each frame it
/// makes that context current, brings the world's `Screen` up to date and posts what the player did
/// to the world's `Input`, which is therefore added after it.
class Window final : public ISystem {
public:
    static constexpr IVec2 MinimumSize{320, 180};

    /// Throws `DisplayError`. The new context is current.
    Window(World& world, WindowSettings settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    /// Directs the thread's drawing to this window. Cheap when it already is.
    void MakeCurrent();
    /// Shows what was drawn.
    void Present();
    /// The screen has its new size from the next frame on, or when the desktop grants it.
    void Resize(IVec2 size);

    bool IsOffscreen() const { return _settings.IsOffscreen; }
    /// Nothing is to be drawn while this holds.
    bool IsMinimized() const { return _isMinimized; }
    /// The player closed the window, or the process was asked to end.
    bool IsCloseRequested() const { return _isCloseRequested; }
    /// `hasFailed` when the program cannot go on, and is to end with a failure.
    void RequestClose(bool hasFailed = false) {
        _isCloseRequested = true;
        _hasFailed = _hasFailed || hasFailed;
    }
    bool HasFailed() const { return _hasFailed; }
    /// The number that SDL's events name this window by. Resizing offscreen changes it.
    std::uint32_t Id() const;

    /// The pace that the main loop keeps, in frames a second.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);
    void SetVerticalSync(bool isOn);
    /// Whether the screen is kept from going to sleep.
    static void SetKeepsScreenAwake(bool keepsAwake);

    void OnPhase(FramePhase phase) override;

private:
    /// Keeps SDL's video subsystem running.
    struct Video {
        explicit Video(bool isOffscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };
    using NativeWindow = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;
    using GraphicsContext = std::unique_ptr<void, void (*)(void*)>;

    NativeWindow Open(IVec2 size);
    void PollEvents();
    void Receive(const SDL_Event& event);
    void UpdateScreen();

    World& _world;
    WindowSettings _settings;
    Video _video;
    NativeWindow _window;
    GraphicsContext _context;
    int _targetFrameRate = 60;
    bool _isMinimized = false;
    bool _isCloseRequested = false;
    bool _hasFailed = false;
};

} // namespace ovelin::engine
