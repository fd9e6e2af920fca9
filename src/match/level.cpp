/*
 * Plays one match after another in a loaded scene. Start opens the first. Restart settles what the
 * hints keep, then starts a routine that fades to a colour, ends the old match, opens the next and
 * fades back. _matchLifetime is empty when no match is running, and then no restart begins.
 */
#include "match/level.h"

#include "board/camera/fade_effect_extensions.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "foundation/async/flag_scope.h"
#include "foundation/cameras/camera_handles.h"
#include "match/hints/hint_state.h"
#include "match/level_counters.h"

namespace ovelin::match {
namespace {

using namespace board::FadeEffectExtensions;
using namespace campaign;
using namespace foundation;

// In and out refer to the colour: 0.3 s into it and 0.15 s out of it, so a restart takes 0.45 s
// besides the making of the match.
constexpr float FadeInSeconds = 0.3f;
constexpr float FadeOutSeconds = 0.15f;

/// Gives the camera's fades a colour until its routine ends, fails or is stopped.
class FadeColorScope {
public:
    FadeColorScope(const ICamera& camera, Color color) : _restore(WithFadeColor(camera, color)) {}
    // A copy would restore the colour a second time.
    FadeColorScope(const FadeColorScope&) = delete;
    FadeColorScope& operator=(const FadeColorScope&) = delete;
    ~FadeColorScope() { _restore->Dispose(); }

private:
    DisposablePtr _restore;
};

} // namespace

Level::Level(std::shared_ptr<MatchFactory> matchFactory, std::shared_ptr<IMenuCamera> menuCamera,
             std::shared_ptr<const LevelCounters> counters, std::shared_ptr<HintState> hintState)
    : _matchFactory(std::move(matchFactory)),
      _menuCamera(std::move(menuCamera)),
      _counters(std::move(counters)),
      _hintState(std::move(hintState)) {}

void Level::Start(const MatchStartParameter& parameter) {
    _matchLifetime = (*_matchFactory)(parameter);
    // Comes after the factory, so a match that fails to open is not counted as a play.
    _counters->CountPlay();
}

void Level::Restart(MatchStartReason startReason,
                    const std::optional<std::string>& gameStateOnRestart) {
    // Tested before the count, so pressing again during the fade adds no restart.
    if (_isLoading) return;
    _counters->CountRestart();

    if (HasFlag(startReason, MatchStartReason::RestartSuccesLevel)) {
        _hintState->Clear();
        // With no field kept, the next match is built from the scene. After a loss the field
        // stays, and play resumes from the last hint if there was one.
        _initialState = nullptr;
        StartRestart(startReason, Color::White());
    } else if (HasFlag(startReason, MatchStartReason::RestartUnsuccessLevel)) {
        // A restart earns the consolation only if the game has moved away from its start;
        // restarting an untouched board adds nothing.
        if (gameStateOnRestart && _initialState && _initialState->GetState() != *gameStateOnRestart)
            _hintState->IncrementHintOnReplay();
        StartRestart(startReason, Color::Black());
    }
}

void Level::Dispose() {
    EndMatch();
}

/// On the menu camera, which outlasts the level: a fade that ended with the level's scene would
/// leave the main menu in the dark.
void Level::StartRestart(MatchStartReason startReason, Color fadeColor) {
    if (_matchLifetime) _menuCamera->Camera()->StartCoroutine(RestartAsync(startReason, fadeColor));
}

Routine Level::RestartAsync(MatchStartReason startReason, Color fadeColor) {
    const FlagScope loading(_isLoading);
    const FadeColorScope color(*_menuCamera, fadeColor);

    WAIT(FadeToColor(*_menuCamera, FadeInSeconds, /*to=*/0));
    // Asked again because Dispose may have come during the fade, and a new match would then start
    // in a level that is closed.
    if (_matchLifetime) ReplaceMatch(startReason);
    WAIT(FadeOutFromColor(*_menuCamera, FadeOutSeconds));
}

void Level::ReplaceMatch(MatchStartReason startReason) {
    EndMatch();
    try {
        _matchLifetime = (*_matchFactory)({std::nullopt, startReason});
    } catch (const std::exception& error) {
        // Caught here, so that the picture comes back all the same.
        LogError("The level cannot be restarted: {}", error.what());
    }
}

void Level::EndMatch() {
    // The member is emptied before the match is disposed of, so a second call, even one from
    // inside that Dispose, finds nothing to end.
    if (const DisposablePtr lifetime = std::exchange(_matchLifetime, nullptr)) lifetime->Dispose();
}

} // namespace ovelin::match
