/*
 * Opens SDL windows with OpenGL ES contexts and feeds their events to the world. The constructor
 * starts video, opens the window and then makes the context, each needing the one before. In the
 * input phase of a frame, `OnPhase` makes the context current, empties SDL's queue and then
 * measures the drawable area, so that a resize among those events already counts. `PollEvents`
 * hands each event to the `Window` it belongs to, found through a pointer stored in the SDL
 * window.
 */
#include "engine/platform/window.h"

#include <string_view>

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/error.h"
#include "engine/platform/input/input.h"
#include "engine/platform/input/keyboard.h"
#include "engine/platform/input/sdl_events.h"
#include "engine/platform/loaded_libraries.h"
#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

// The name under which `Open` stores the `Window` pointer and `PollEvents` finds it again.
constexpr const char* OwnerKey = "owner";
constexpr const char* OffscreenDriver = "offscreen";

/// SDL does so without a word, unless `SDL_VIDEODRIVER` names the drivers to try.
bool HasFallenBackToNoDisplay() {
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An offscreen window leaves here too, because `Video` has put its driver's name in the hint.
    if (wanted && *wanted != '\0') return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == OffscreenDriver || driver == "dummy" || driver == "evdev";
}

bool StartVideo() {
#ifdef __SANITIZE_ADDRESS__
    // SDL never frees what its connection to the desktop's message bus allocates.
    const __lsan::ScopedDisabler startUpIsNoLeak;
#endif
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

[[noreturn]] void FailWithoutDisplay(std::string_view reason) {
    throw DisplayError(fmt::format(
        "There is no display to open the window on ({}). Start the game from a desktop.", reason));
}

[[noreturn]] void FailWithoutGraphics() {
    throw DisplayError(
        fmt::format("A window with OpenGL ES 3.0 cannot be opened: {}", SDL_GetError()));
}

} // namespace

Window::Video::Video(bool isOffscreen) {
    if (isOffscreen) {
        // Override priority wins even over an `SDL_VIDEODRIVER` set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffscreenDriver, SDL_HINT_OVERRIDE);
        // Leaves an interrupt or termination signal to its usual effect, where SDL would turn it
        // into `SDL_QUIT`.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The first finger is reported as the mouse, which makes the two one pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL keeps the screen awake unless told otherwise; `SetKeepsScreenAwake` decides it later.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (!StartVideo()) FailWithoutDisplay(SDL_GetError());
    if (HasFallenBackToNoDisplay()) {
        // The destructor does not run when a constructor throws, so the subsystem is released by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        FailWithoutDisplay("neither X11 nor Wayland answers");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members are built in the order of their declaration and destroyed in reverse: the context
// goes before its window, and both before video shuts down.
Window::Window(World& world, WindowSettings settings)
    : _world(world),
      _settings(std::move(settings)),
      _video(_settings.IsOffscreen),
      _window(Open(_settings.Size)),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) FailWithoutGraphics();
    KeepLibrariesLoaded();
    UpdateScreen();
}

Window::~Window() = default;

// The attributes apply to windows and contexts made afterwards, so they come before
// `SDL_CreateWindow`. `Resize` calls this again and gets a window that suits the existing context.
Window::NativeWindow Window::Open(IVec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    NativeWindow window(SDL_CreateWindow(_settings.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
                        SDL_DestroyWindow);
    if (!window) FailWithoutGraphics();
    SDL_SetWindowData(window.get(), OwnerKey, this);
    if (!IsOffscreen()) SDL_SetWindowMinimumSize(window.get(), MinimumSize.x, MinimumSize.y);
    return window;
}

void Window::MakeCurrent() {
    if (SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) {
        LogError("The window cannot be drawn to: {}", SDL_GetError());
    }
}

void Window::Present() {
    MakeCurrent();
    SDL_GL_SwapWindow(_window.get());
}

void Window::Resize(IVec2 size) {
    if (!IsOffscreen()) {
        SDL_SetWindowSize(_window.get(), size.x, size.y);
        return;
    }
    // An offscreen surface keeps the size it was made with, so the context moves to a new one.
    PollEvents();
    // The queue was emptied first because waiting events name the old window. `Open` finishes
    // before the exchange, so if it throws, the old window stays. `previous` lives to the end of
    // the function, by when the context has moved to the new window.
    const NativeWindow previous = std::exchange(_window, Open(size));
    MakeCurrent();
}

std::uint32_t Window::Id() const {
    return SDL_GetWindowID(_window.get());
}

void Window::SetTargetFrameRate(int framesPerSecond) {
    // Zero would leave a frame without a finite length.
    if (framesPerSecond <= 0) throw ArgumentOutOfRangeError("framesPerSecond");
    _targetFrameRate = framesPerSecond;
}

void Window::SetVerticalSync(bool isOn) {
    // The swap interval belongs to the current context, which may be another window's.
    MakeCurrent();
    // A driver may refuse, which costs nothing: the main loop keeps the pace either way.
    SDL_GL_SetSwapInterval(isOn ? 1 : 0);
}

void Window::SetKeepsScreenAwake(bool keepsAwake) {
    if (keepsAwake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void Window::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    MakeCurrent();
    PollEvents();
    UpdateScreen();
}

void Window::PollEvents() {
    // The process has one queue for all its windows.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // A quit event names no window, so the window that is polling takes it.
        if (event.type == SDL_QUIT) _isCloseRequested = true;
        if (SDL_Window* target = TargetOf(event)) {
            // The target may be another `Window`, so whichever polls first serves them all.
            static_cast<Window*>(SDL_GetWindowData(target, OwnerKey))->Receive(event);
        }
    }
}

void Window::Receive(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE: _isCloseRequested = true; break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: _isMinimized = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: _isMinimized = false; break;
            default: break;
        }
    } else if (auto translated = Translate(event, *_window)) {
        // A world without an `Input` drops the event; none is made for it.
        if (auto* input = _world.Find<Input>()) input->Post(std::move(*translated));
    }
    if (const auto letter = LetterKeyOf(event))
        _world.GetOrAdd<Keyboard>().SetHeld(*letter, event.type == SDL_KEYDOWN);
}

void Window::UpdateScreen() {
    IVec2 pixels;
    // Asks for pixels, not desktop units: on a screen of double density, a 1280 by 720 window
    // gives 2560 by 1440.
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    // At least 1 each way, as `Camera::Aspect` divides by the height.
    _world.GetScreen().Size = glm::max(pixels, 1);
}

} // namespace ovelin::engine
