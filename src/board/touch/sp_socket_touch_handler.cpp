/*
 * Keeps one selection or one open offer at a time, with its targets held in `_highlightedActions`.
 * A press may replace or drop them, and a release looks up its socket there and, when it finds an
 * action, performs it in a coroutine that goes on after the touch. `Highlight` is the shared way
 * in for a pressed cell and for an offer, and it drops whatever came before. `_outcome` belongs to
 * an offer alone and stays null for a plain selection.
 */
#include "board/touch/sp_socket_touch_handler.h"

#include "board/sockets/socket_action_extensions.h"
#include "board/sockets/socket_view.h"
#include "foundation/async/global_runner.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::board {
namespace {

using namespace rules;

ISelectableCellView* AsSelectable(const Handle<IOvelinView>& view) {
    return dynamic_cast<ISelectableCellView*>(view.Get());
}

// An owner who is not among the field's players counts as no battle cell.
bool IsBattleCell(const BasicCell& cell, const GameField& field) {
    for (const Player& player : field.Players()) {
        if (player.Id() == cell.OwnerId()) return !player.IsPuzzlePlayer();
    }
    return false;
}

} // namespace

SpSocketTouchHandler::SpSocketTouchHandler(std::shared_ptr<IGameActionPerformer> actionPerformer,
                                           foundation::OvelinSounds& sounds, GameField& gameField,
                                           std::shared_ptr<IHighlightedActions> highlightedActions,
                                           std::shared_ptr<ITouchHost> host)
    : _actionPerformer(std::move(actionPerformer)),
      _sounds(sounds),
      _gameField(gameField),
      _highlightedActions(std::move(highlightedActions)),
      _host(std::move(host)) {}

void SpSocketTouchHandler::HandleTouchDown(SocketView* view) {
    const auto* cell =
        view ? _gameField->TryGetResidentBySocket<BasicCell>(view->SocketId) : nullptr;
    // Read before the block below, which empties `_selected`. A second press on the selected cell
    // thus deselects it and does not select it again.
    const bool wasSelected = cell && _selected && cell->CellView() == _selected;

    if (!view || !_highlightedActions->Get(view->SocketId)) {
        // Only an empty socket counts as out of reach. The refusal animation then takes the place
        // of the deselection one, which is why `Clear` follows and not `Deselect`.
        const bool isOutOfReach = view && !cell && _selected && _isBattleCellSelected;
        if (isOutOfReach) {
            _selected->OnCantMove();
            Clear();
        } else {
            Deselect();
        }
        ReleaseOutcome(false);
    }

    if (!cell) PlayClick();
    else if (!wasSelected) PressCell(*cell);
}

void SpSocketTouchHandler::HandleTouchUp(SocketView& view) {
    // The id is passed and not the view, since the coroutine may run on after this reference has
    // ended.
    foundation::StartCoroutineGlobal(Release(view.SocketId));
}

std::shared_ptr<SpSocketTouchHandler::Outcome> SpSocketTouchHandler::HighlightAndWait(
    std::span<const GameAction> actions) {
    Highlight(actions);
    // Made after `Highlight`, which releases the current outcome with false and would otherwise
    // end the new offer at once.
    _outcome = std::make_shared<Outcome>();
    return _outcome;
}

void SpSocketTouchHandler::Clear() {
    _selected = nullptr;
    const Sockets& sockets = _gameField->Sockets();
    for (const int target : _highlightedActions->All()) {
        // The level may be gone before the match is disposed.
        if (sockets.GetSocketView(target))
            sockets.GetSocketViewAs<SocketView>(target).ResetHighlighting();
    }
    // Emptied last, because the loop above takes its targets from it.
    _highlightedActions->Clear();
}

void SpSocketTouchHandler::Dispose() {
    Deselect();
    ReleaseOutcome(false);
}

void SpSocketTouchHandler::PressCell(const BasicCell& cell) {
    if (_gameField->FreeMovesInPuzzleMode() || cell.OwnerId() == _gameField->CurrentPlayer().Id()) {
        if (const auto actions = cell.GetPossibleActions(*_gameField); !actions.empty()) {
            // Must come before `Select`: it begins with `Deselect`, which would wipe out a
            // selection made earlier.
            Highlight(actions);
            Select(cell);
            return;
        }
    } else {
        if (!_host->HasInGameMenu()) return;
        _host->OnWrongPlayerTouched();
    }
    // Reached by a cell of the player that has no action, and by another player's cell once the
    // host has been told.
    if (cell.CellView()) cell.CellView()->OnCantMove();
    _host->OnTouchRefused();
}

void SpSocketTouchHandler::Select(const BasicCell& cell) {
    ISelectableCellView* view = AsSelectable(cell.CellView());
    // A view that cannot be selected leaves `_selected` null, yet its targets stay highlighted and
    // a release over them still performs the action.
    if (!view) return;
    _selected = cell.CellView();
    // Has a meaning only while `_selected` is set, as `Clear` does not reset it.
    _isBattleCellSelected = IsBattleCell(cell, *_gameField);
    view->OnSelected();
}

void SpSocketTouchHandler::Highlight(std::span<const GameAction> actions) {
    Deselect();
    ReleaseOutcome(false);
    for (const GameAction& action : actions) {
        auto& target = _gameField->Sockets().GetSocketViewAs<SocketView>(action.TargetSocketId());
        target.HighlighTo(SocketActionExtensions::GetHighlight(action));
        _highlightedActions->Add(action);
    }
}

void SpSocketTouchHandler::Deselect() {
    if (ISelectableCellView* view = AsSelectable(_selected)) view->OnDeselected();
    Clear();
}

void SpSocketTouchHandler::ReleaseOutcome(bool wasPerformed) {
    // Taken out of the field first, so an offer made in answer to the release keeps its place.
    const auto outcome = std::exchange(_outcome, nullptr);
    if (outcome && outcome->IsLocked()) outcome->Release(wasPerformed);
}

void SpSocketTouchHandler::PlayClick() const {
    _sounds->PlayRandom({"Click 1", "Click 2", "Click 3", "Click 4"});
}

Routine SpSocketTouchHandler::Release(int socketId) {
    const std::optional<GameAction> action = _highlightedActions->Get(socketId);
    if (!action) {
        const auto* cell = _gameField->TryGetResidentBySocket<BasicCell>(socketId);
        // Lifting the finger from the selected cell itself is the end of a first tap, so it stays
        // silent. Elsewhere the cell shows its refusal but remains selected.
        if (_selected && !(cell && cell->CellView() == _selected)) _selected->OnCantMove();
        co_return;
    }

    // An offer that is made while the move is shown must not count as taken.
    const auto taken = std::exchange(_outcome, nullptr);
    _host->OnMoveMade();
    // `action` is a copy, so it outlives the highlights that are dropped here.
    Clear();
    const RoutineHandle move =
        foundation::StartCoroutineGlobal(_actionPerformer->PerformAsync({*action}, true));
    WAIT(move);
    if (taken && taken->IsLocked()) taken->Release(true);
}

} // namespace ovelin::board
