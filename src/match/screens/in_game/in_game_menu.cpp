/*
 * Connects the controls over the board with the match behind them. `AttachToView` prepares the
 * pause button, abilities, countdown and lamp and binds the clicks, and puts what must end with
 * the menu into `_lifetime`. The lamp and `Hint` share the charge through `_hintState`: the lamp
 * writes it and `Hint` reads it. Hints and undos run as global routines, while the goal bubble and
 * the delayed refresh of the undo mark run on the view. Code that goes on after a wait therefore
 * asks `IsDisposed` before it touches the menu again.
 */
#include "match/screens/in_game/in_game_menu.h"

#include "board/touch/touch_interfaces.h"
#include "campaign/progress/level_data.h"
#include "campaign/social/social_behaviour.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/async/enumerator_lock.h"
#include "foundation/async/global_runner.h"
#include "match/hints/hint_state.h"
#include "match/hints/hinter.h"
#include "match/lesson.h"
#include "match/match_root.h"
#include "match/screens/abilities/inventory_view.h"
#include "match/screens/countdown/moves_count_down.h"
#include "match/screens/in_game/in_game_menu_dialog.h"
#include "match/screens/pause/pause_button.h"
#include "rules/game/game_action_history.h"
#include "rules/game/game_events.h"

namespace ovelin::match {
namespace {

constexpr float PlaneDistance = 5;
constexpr float HintSpeedMultiplier = 100;
constexpr float UndoMarkDelay = 0.2f;
constexpr float ModeDialogMargin = 100;
constexpr float ModeDialogTipMargin = 40;

// Finds whatever bubble is in the scenes, no matter who opened it, and does nothing if there is
// none.
void CloseBubble() {
    auto* bubble = World::Current().GetScenes().FindComponent<foundation::DialogBubble>();
    if (bubble) bubble->Close();
}

} // namespace

// The result refers into `localization`, which must outlive its use.
const std::string& GetModeDescriptionText(const foundation::OvelinLocalization& localization,
                                          rules::GameGoal gameGoal) {
    switch (gameGoal) {
        case rules::GameGoal::ElliminateAllEnemies:
            return localization.BasicTraining_ElliminateAllDescription;
        case rules::GameGoal::PaintSockets: return localization.BasicTraining_PaintDescription;
        case rules::GameGoal::GetScore: return localization.BasicTraining_ScoreDescription;
    }
    // Reached only by a value that has no case above. As there is no default case, compilers that
    // check switches over enums can report a goal that was added without a text.
    throw ArgumentOutOfRangeError("gameGoal");
}

// `matchType` is read once and not kept, so it must not be null, and a later change to it has no
// effect on `_isAlone`.
InGameMenu::InGameMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                       std::shared_ptr<foundation::EnumeratorLock> animationLock,
                       std::shared_ptr<rules::IGame> game,
                       std::shared_ptr<rules::PlayerChain> playerChain,
                       std::shared_ptr<rules::GameActionHistory> history,
                       std::shared_ptr<rules::GameEvents> gameEvents,
                       std::shared_ptr<Hinter> hinter, std::shared_ptr<HintState> hintState,
                       std::shared_ptr<InventoryViewFactory> inventoryViewFactory,
                       std::shared_ptr<MovesCountDownFactory> countDownFactory,
                       std::shared_ptr<MovesCountDownHolder> countDownHolder,
                       std::shared_ptr<PauseButton> pauseButton,
                       std::shared_ptr<board::IClearSocketHiglight> highlights,
                       std::shared_ptr<ILesson> lesson, std::shared_ptr<MatchRoot> matchRoot,
                       std::shared_ptr<campaign::LevelData> levelData,
                       std::shared_ptr<campaign::SocialBehaviour> social,
                       std::shared_ptr<foundation::OvelinSounds> sounds,
                       std::shared_ptr<foundation::LocalizationBehaviour> localization,
                       const std::shared_ptr<const campaign::MatchType>& matchType)
    : ViewModel(viewData),
      _animationLock(std::move(animationLock)),
      _game(std::move(game)),
      _playerChain(std::move(playerChain)),
      _history(std::move(history)),
      _gameEvents(std::move(gameEvents)),
      _hinter(std::move(hinter)),
      _hintState(std::move(hintState)),
      _inventoryViewFactory(std::move(inventoryViewFactory)),
      _countDownFactory(std::move(countDownFactory)),
      _countDownHolder(std::move(countDownHolder)),
      _pauseButton(std::move(pauseButton)),
      _highlights(std::move(highlights)),
      _lesson(std::move(lesson)),
      _matchRoot(std::move(matchRoot)),
      _levelData(std::move(levelData)),
      _social(std::move(social)),
      _sounds(std::move(sounds)),
      _localization(std::move(localization)),
      _isAlone(*matchType == campaign::MatchType::Singleplayer) {}

void InGameMenu::Hide() {
    ViewModel::Hide();
    // The click listener from `AttachPauseButton` sets `_onPause` and `Show` clears it, so the
    // button stays only from a pause until the menu is shown again.
    if (!_onPause) _pauseButton->Hide();
}

void InGameMenu::Show() {
    // A lesson may have hidden the lamp. In a training level there is no hint that it could give.
    const bool hasHints = _isAlone && _matchRoot->GameMode() != rules::GameMode::Train;
    // The view is tested because the rest of `Show` has to run without one too.
    if (View) View->SocketHintButton->Object().SetActive(hasHints);
    _onPause = false;
    ViewModel::Show();
    _pauseButton->Show();
}

void InGameMenu::AttachToView() {
    AttachPauseButton();
    ViewObject().RequireComponent<Canvas>().SetPlaneDistance(PlaneDistance);
    _lifetime.Add((*_inventoryViewFactory)(_playerChain->First(), *View->AbilityPanel));
    AttachCountDown();
    using enum InGameMenuView::MemberType;
    // Only a player who is alone gets a lamp that is set up and subscribed to events. For others
    // both buttons are hidden, though their clicks are still bound below.
    if (_isAlone) AttachLamp();
    else View->SetVisibility(SocketHintButton | UndoMoveButton, false);
    View->ModeButton->Invalidate(_matchRoot->GameGoal(), _levelData->IsHard());

    // The bound functions hold a plain `this`, so they must not be called once the menu is gone.
    const auto member = [this](auto function) { return std::bind_front(function, this); };
    // A hint gives no third argument, where undo gives `NeedDisableUndo`. An uncharged lamp is
    // dealt with in `Hint` itself.
    BindClick(*View->SocketHintButton->Button, member(&InGameMenu::Hint), {},
              member(&InGameMenu::HintDisabled));
    BindClick(*View->UndoMoveButton, member(&InGameMenu::UndoAction),
              member(&InGameMenu::NeedDisableUndo), member(&InGameMenu::NeedSwallowUndo));
    BindClick(*View->ModeButton->Button, member(&InGameMenu::ShowModeInstructions));
}

void InGameMenu::AttachPauseButton() {
    _pauseButton->BecomePause();
    // Unlike `Hide`, the end of the menu hides the button even during a pause.
    _lifetime.Add([this] { _pauseButton->Hide(); });
    _lifetime.Add(_pauseButton->AddClickListener([this] {
        _onPause = true;
        _pauseButton->SetOnPause();
    }));
}

void InGameMenu::AttachCountDown() {
    // The countdown is shared through the holder, and `_lifetime` gets that same object, so the
    // holder has to be filled first.
    _countDownHolder->MovesCountDown = (*_countDownFactory)();
    _lifetime.Add(_countDownHolder->MovesCountDown);
}

void InGameMenu::AttachLamp() {
    // The other way round, `Reset` would wipe out the charge that `SetLevel` has just taken from
    // the state.
    Lamp().Reset();
    Lamp().SetLevel(_hintState);
    Lamp().HintSpeedMultiplier = HintSpeedMultiplier;
    // Extra charge has to go through the lamp. The lamp overwrites `HintProgress` with its own
    // value on its next free frame, so an amount added to the state alone would be lost.
    _lifetime.Add(_hintState->HintProgressIncremented.Subscribe(
        [this](float amount) { Lamp().Increment(amount); }));
    // Any completed action can change whether a hint would need an undo first. The call below does
    // the same check for the opening position.
    _lifetime.Add(_gameEvents->ActionCompleted.Subscribe(
        [this](const auto&) { InvalidateHintsIsEnabled(); }));
    InvalidateHintsIsEnabled();
}

// Undo asks this as well, through `NeedSwallowUndo`, so a hint cannot be started during an undo,
// nor an undo during a hint.
bool InGameMenu::HintDisabled() const {
    return _animationLock->IsTaken() || _game->IsOver() || _history->IsUndoing() ||
           _hinter->IsHinting() || !_playerChain->Current().IsLocal();
}

bool InGameMenu::NeedDisableUndo() const {
    return !_history->CanUndoAction();
}

void InGameMenu::Hint() {
    // A click on a lamp charged to 0.7, say, does nothing and costs nothing.
    if (_hintState->HintProgress < 1) return;
    foundation::StartCoroutineGlobal(_hinter->HintAsync());
    Lamp().Click();
}

void InGameMenu::UndoAction() {
    // Counts the click, before the undo itself has run.
    _social->IncrementAchievement(&campaign::OvelinAchievementsList::Undo50Moves);
    foundation::StartCoroutineGlobal(UndoActionAsync());
}

Routine InGameMenu::UndoActionAsync() {
    // The bubble and the highlights belong to the position that is about to be taken back, so they
    // go first.
    CloseBubble();
    _highlights->Clear();
    WAIT(_history->UndoActionAsync());
    // The menu may have been disposed of while the undo ran, and the refresh below needs its view.
    if (IsDisposed()) co_return;

    _hintState->IncrementHintOnUndo();
    InvalidateHintsIsEnabled();
}

void InGameMenu::ShowModeInstructions() {
    // A second click on the button thus closes the bubble that the first one opened. During a
    // lesson a click only closes, and never opens the goal.
    if (_lesson->IsPerforming() || !_modeDialog.IsDone()) return CloseBubble();

    // The goal is copied at the click, so the text can be selected later without the menu.
    const auto text = [goal = _matchRoot->GameGoal()](const auto& localization) {
        return GetModeDescriptionText(localization, goal);
    };
    const InGameMenuDialog::Settings settings{
        .Member = InGameMenuView::MemberType::ModeButton,
        .Text = text,
        .AnchorPoint = foundation::DialogBubble::AnchorPoint::TopLeft,
        .Margin = ModeDialogMargin,
        .TipMargin = ModeDialogTipMargin,
    };
    const auto dialog = std::make_shared<InGameMenuDialog>(settings, _sounds, _localization);
    // The handle is kept so that the next click can tell whether this bubble is still open.
    _modeDialog = View->StartCoroutine(dialog->Execute());
}

// Needs a view, as the routine runs on it. What it refreshes is the undo mark.
void InGameMenu::InvalidateHintsIsEnabled() {
    View->StartCoroutine(InvalidateUndoMarkSoon());
}

Routine InGameMenu::InvalidateUndoMarkSoon() {
    WAIT(Seconds(UndoMarkDelay));
    // Both may have changed during the delay. Several refreshes may wait at the same time: each
    // asks the hinter afresh, and the lamp ignores an answer that it already shows.
    if (IsDisposed() || _game->IsOver()) co_return;
    // The mark is off while a hint is being given, even if that hint needs an undo.
    Lamp().InvalidateUndo(!_hinter->IsHinting() && _hinter->NeedUndoBeforeHint());
}

} // namespace ovelin::match
