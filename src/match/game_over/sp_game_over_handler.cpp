/*
 * Takes a finished game from its event to its outcome. The event starts one routine, which judges
 * the field, pauses, and branches to a win, a loss that restarts in place, or the menu of a battle
 * without a limit. The change of colour runs beside it under a handle of its own. Two flags keep
 * what is still owed, a win to record and a grey camera, so that Dispose can settle both when it
 * cuts the routine short.
 */
#include "match/game_over/sp_game_over_handler.h"

#include "board/camera/fade_effect_extensions.h"
#include "foundation/async/global_runner.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/screens/screen_navigator.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "match/game_over/defeat_marks.h"
#include "match/game_over/in_place_restart.h"
#include "match/game_over/verdict.h"
#include "match/game_over/victory.h"
#include "match/match_root.h"
#include "match/screens/countdown/moves_count_down.h"
#include "match/screens/game_over/sp_battle_game_over_menu.h"
#include "match/screens/pause/pause_button.h"

namespace ovelin::match {
namespace {

using namespace board::FadeEffectExtensions;
using namespace foundation;

constexpr float PauseBeforeVerdict = 0.5f;
constexpr float DesaturationSeconds = 0.35f;
constexpr float DefeatGreyness = 0.9f;
// This wait begins along with the greying, so about 1.3 of its seconds pass in full grey: 1.65 -
// 0.35.
constexpr float MourningSeconds = 1.65f;
constexpr float SaturationSeconds = 0.6f;

} // namespace

// The event is taken from the member, as the parameter has been moved from by then. The callback
// holds a bare this, so Dispose has to end the subscription.
SpGameOverHandler::SpGameOverHandler(
    std::shared_ptr<rules::IGame> game, std::shared_ptr<const rules::IGameStrategy> gameStrategy,
    std::shared_ptr<const MatchRoot> matchRoot, std::shared_ptr<OvelinSounds> sounds,
    std::shared_ptr<IMatchCamera> matchCamera, std::shared_ptr<ScreenNavigator> screenNavigator,
    std::shared_ptr<PauseButton> pauseButton,
    std::shared_ptr<const MovesCountDownHolder> countDownHolder,
    std::shared_ptr<const Victory> victory, std::shared_ptr<InPlaceRestart> inPlaceRestart)
    : _game(std::move(game)),
      _gameStrategy(std::move(gameStrategy)),
      _matchRoot(std::move(matchRoot)),
      _sounds(std::move(sounds)),
      _matchCamera(std::move(matchCamera)),
      _screenNavigator(std::move(screenNavigator)),
      _pauseButton(std::move(pauseButton)),
      _countDownHolder(std::move(countDownHolder)),
      _victory(std::move(victory)),
      _inPlaceRestart(std::move(inPlaceRestart)),
      _subscription(_game->GameOver().Subscribe([this] { OnGameOver(); })) {}

void SpGameOverHandler::Dispose() {
    _subscription->Dispose();
    _gameOver.Stop();
    _colorChange.Stop();
    // The camera goes on to show the next match.
    if (std::exchange(_isDesaturated, false)) StartCoroutineGlobal(Saturate(*_matchCamera, 0));
    // The routine can be cut short in the half second between verdict and celebration. The win
    // then still counts, but no menu opens.
    if (std::exchange(_isWinUnrecorded, false)) _victory->CompleteLevel();
}

void SpGameOverHandler::OnGameOver() {
    // A lesson may stop a game that is over already.
    _gameOver.Stop();
    _gameOver = StartCoroutineGlobal(OnGameOverAsync());
}

Routine SpGameOverHandler::OnGameOverAsync() {
    const bool won = IsWon(_game->Field(), *_gameStrategy, _matchRoot->SelectedVariant);
    _isWinUnrecorded = won;
    if (won) _sounds->Play("Win 2");
    WAIT(Seconds(PauseBeforeVerdict));

    if (won) OnVictory();
    else if (RestartsInPlace()) WAIT(OnGenericGameOver());
    else OnUnlimitedBattleGameOver();
}

bool SpGameOverHandler::RestartsInPlace() const {
    // A puzzle gives true, a battle with limited rounds true, and a battle without them false.
    return _matchRoot->GameMode() != rules::GameMode::Battle || _matchRoot->NeedLimitRounds();
}

void SpGameOverHandler::OnVictory() {
    // Cleared first, so that a Dispose during the celebration does not record the same win again.
    _isWinUnrecorded = false;
    _victory->Celebrate(_victory->CompleteLevel());
}

Routine SpGameOverHandler::OnGenericGameOver() {
    // Under the pause menu nothing is greyed, and the flag stays false, so Dispose has no colour
    // to bring back.
    if (!_pauseButton->IsPaused()) {
        _isDesaturated = true;
        _colorChange =
            StartCoroutineGlobal(Desaturate(*_matchCamera, DesaturationSeconds, DefeatGreyness));
    }
    if (const auto& countDown = _countDownHolder->MovesCountDown) countDown->TryHighlightAsLoose();
    ShowWhatWentWrong(*_game, *_gameStrategy, _matchRoot->GameMode());
    WAIT(Seconds(MourningSeconds));

    WAIT(_inPlaceRestart->RestartLevelInplace());
    // The same effect draws the pause menu's curtain, and this ends by switching it off.
    while (_pauseButton->IsPaused()) WAIT(NextFrame());
    // _isDesaturated stays set, so a Dispose in the middle of this fade still brings the colour
    // back at once.
    _colorChange = StartCoroutineGlobal(Saturate(*_matchCamera, SaturationSeconds));
}

void SpGameOverHandler::OnUnlimitedBattleGameOver() {
    _sounds->Play("Loose");
    ShowWhoWon(_game->Field());
    _pauseButton->Resume();
    _screenNavigator->NavigateTo<SpBattleGameOverMenu>(ScreenNavigator::Mode::DestroyPrevious);
}

} // namespace ovelin::match
