/*
 * Builds a strip of bullets once, on construction, then redraws all of it whenever the turn, the
 * round or the history changes. Each bullet pairs a key of player and number with its view; the
 * redraw compares the number alone, the pulse both. Since each redraw reads the counter afresh,
 * going back works like going forward. A level without a round limit gets neither bullets nor
 * subscriptions, so the two effects find nothing to animate.
 */
#include "match/screens/countdown/moves_count_down.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"
#include "foundation/async/flag_scope.h"
#include "foundation/async/global_runner.h"
#include "foundation/tweens/tween.h"
#include "match/hints/hint_state.h"
#include "match/match_root.h"
#include "match/screens/countdown/remaining_moves_view.h"
#include "match/screens/countdown/ui_bullet.h"
#include "rules/field/rounds_counter.h"
#include "rules/game/game_action_history.h"
#include "rules/game/game_events.h"
#include "rules/players/player_chain.h"

namespace ovelin::match {
namespace {

using foundation::Ease;
namespace Tween = foundation::Tween;

constexpr float HighlightSeconds = 0.8f;
constexpr float HighlightScale = 1.2f;
constexpr Color HighlightedCircle{0.64f, 0.64f, 0.64f, 1};
// Fully transparent, so the panel can be switched on and off at this end of the fade without a
// visible jump.
constexpr Color PanelAtRest{0.95f, 0.7f, 0.7f, 0};
constexpr Color PanelHighlighted{0.93f, 0.36f, 0.36f, 0.8f};

constexpr float PulseSeconds = 0.1f;
constexpr float PulseScale = 1.5f;

/// From 0 to 1 and back.
Routine Highlight(std::function<void(float)> show) {
    return Tween::F::Ease(HighlightSeconds, 0, 1, Ease::EaseOutQuint, std::move(show)).BothWays();
}

Routine HighlightPanel(Handle<Image> panel) {
    panel->Object().SetActive(true);
    WAIT(Highlight([panel](float t) { panel->SetColor(Lerp(PanelAtRest, PanelHighlighted, t)); }));
    panel->Object().SetActive(false);
}

} // namespace

MovesCountDown::MovesCountDown(const std::shared_ptr<IMatchProcessView>& matchProcessView,
                               std::shared_ptr<rules::IRoundsCounter> roundCounter,
                               const std::shared_ptr<MatchRoot>& matchRoot,
                               std::shared_ptr<rules::PlayerChain> playerChain,
                               const std::shared_ptr<rules::GameEvents>& gameEvents,
                               const std::shared_ptr<rules::GameActionHistory>& history,
                               std::shared_ptr<HintState> hintState)
    : _remainingMovesView(matchProcessView->RemainingMovesView()),
      _roundCounter(std::move(roundCounter)),
      _playerChain(std::move(playerChain)),
      _hintState(std::move(hintState)),
      _roundsLimit(matchRoot->RoundsLimit()),
      _countsActions(matchRoot->NeedLimitActions()) {
    if (!matchRoot->NeedLimitRounds()) return;

    const rules::GameMode gameMode = matchRoot->GameMode();
    if (gameMode != rules::GameMode::Battle && gameMode != rules::GameMode::Puzzle) {
        throw ArgumentOutOfRangeError("gameMode");
    }
    if (_countsActions) CreateBulletsByActions(matchRoot->ActionsLimit());
    else CreateBulletsByRounds(gameMode);
    InvalidateBullets();

    // The handlers hold a bare `this`, so they must not outlive the object; `_lifetime` ends them
    // on disposal.
    _lifetime.Add(gameEvents->ActionCompleted.Subscribe([this](const auto& action) {
        if (action.PlayerSwitched) InvalidateBullets();
    }));
    _lifetime.Add(
        _roundCounter->RoundChanged().Subscribe([this](const auto&) { InvalidateBullets(); }));
    // An undo in a puzzle may go back an action without leaving the round.
    _lifetime.Add(history->Restored.Subscribe([this] { InvalidateBullets(); }));
}

void MovesCountDown::TryHighlightAsLoose() {
    // With a limit of 5 this goes on from round 6. The test for an empty strip comes first because
    // `front()` needs a bullet.
    if (_bullets.empty() || _roundCounter->CurrentRound() <= _roundsLimit) return;
    // A lesson may have hidden the strip, and the menu may be gone.
    const Handle<UiBullet> first = _bullets.front().View;
    if (!first || !first->IsRunning()) return;

    first->StartCoroutine(HighlightPanel(_remainingMovesView->LooseHighlightImage));
    // Captures a copy of the list, so the coroutine doesn't need this object to stay alive. At t =
    // 0.5 a bullet has scale 1.1.
    first->StartCoroutine(Highlight([bullets = _bullets](float t) {
        for (const Bullet& bullet : bullets) {
            bullet.View->Circle->SetColor(Lerp(Color::White(), HighlightedCircle, t));
            bullet.View->GetTransform().SetLocalScale(Vec3(std::lerp(1.0f, HighlightScale, t)));
        }
    }));
}

void MovesCountDown::BlinkCurrentBullet() {
    // Both parts of the key must match. Battle bullets carry `LeadingId`, so nothing pulses in
    // another player's turn.
    const BulletKey current{_playerChain->Current().Id(), _roundCounter->CurrentRound()};
    const auto bullet = std::ranges::find(_bullets, current, &Bullet::Key);
    if (bullet != _bullets.end() && !_isBlinking) {
        foundation::StartCoroutineGlobal(Blink(bullet->View));
    }
}

void MovesCountDown::CreateBulletsByActions(int actionsLimit) {
    for (int action = 1; action <= actionsLimit; ++action) {
        AddBullet({AnyPlayer, action}, rules::CellType::Good);
    }
}

// A battle gets one bullet a round, in the first player's cell type. A puzzle gets one for each
// player who is awake at construction, round by round: 2 such players and 3 rounds make 6 bullets,
// the first two for round 1.
void MovesCountDown::CreateBulletsByRounds(rules::GameMode gameMode) {
    for (int round = 1; round <= _roundsLimit; ++round) {
        if (gameMode == rules::GameMode::Battle) {
            AddBullet({rules::Player::LeadingId, round}, _playerChain->First().CellType());
            continue;
        }
        for (const rules::Player& player : _playerChain->EnumerateFromFirst()) {
            if (!player.IsSleeping()) AddBullet({player.Id(), round}, rules::CellType::Good);
        }
    }
}

void MovesCountDown::AddBullet(BulletKey key, rules::CellType cellType) {
    _bullets.push_back({key, _remainingMovesView->CreateBullet(cellType)});
}

void MovesCountDown::InvalidateBullets() const {
    const int current =
        _countsActions ? _roundCounter->CurrentAction() : _roundCounter->CurrentRound();
    // In round 3 of 5, without hints, bullets 1 and 2 lose their bead, 3 is active, and 4 and 5
    // are inactive with the bead on. Bullets of different players in the same round look alike.
    for (const auto& [key, view] : _bullets) {
        if (key.Round == current) view->MakeActive();
        else view->MakeInactive();

        // Has to come second, because both calls above hide the hint mark. `TurnOn` brings back
        // the beads of rounds that an undo has put ahead again.
        if (_hintState->WasHintOnRound(key.Round)) view->MakeHint();
        else if (key.Round < current) view->TurnOff();
        else view->TurnOn();
    }
}

Routine MovesCountDown::Blink(Handle<UiBullet> bullet) {
    // Keeps the flag set until the coroutine ends, so that `BlinkCurrentBullet` starts no second
    // pulse on top of it.
    const foundation::FlagScope blinking(_isBlinking);
    const auto pulse =
        Tween::F::Ease(PulseSeconds, 1, PulseScale, Ease::EaseInOutCubic, [bullet](float scale) {
            // The coroutine runs globally, so the bullet may be destroyed between two steps.
            if (bullet) bullet->GetTransform().SetLocalScale(Vec3(scale));
        });
    WAIT(pulse.BothWays());
    WAIT(pulse.BothWays());
}

} // namespace ovelin::match
