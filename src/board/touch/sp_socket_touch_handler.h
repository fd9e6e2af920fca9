#pragma once

#include <memory>
#include <span>

#include "board/touch/game_action_performer.h"
#include "board/touch/highlighted_actions.h"
#include "board/touch/touch_interfaces.h"
#include "foundation/async/wait_token_source.h"
#include "rules/field/game_field.h"
#include "rules/views/ovelin_view.h"

namespace ovelin::foundation {
class OvelinSounds;
}

namespace ovelin::board {

/// Turns touches into moves. A press on a cell selects it and highlights its targets, and a release
/// over one of those performs its action, so two taps and one drag both make a move.
class SpSocketTouchHandler final : public Shared,
                                   public ISocketTouchHandler,
                                   public IClearSocketHiglight,
                                   public IDisposable {
public:
    using Outcome = foundation::WaitTokenSource<bool>;

    SpSocketTouchHandler(std::shared_ptr<IGameActionPerformer> actionPerformer,
                         foundation::OvelinSounds& sounds, rules::GameField& gameField,
                         std::shared_ptr<IHighlightedActions> highlightedActions,
                         std::shared_ptr<ITouchHost> host);

    void HandleTouchDown(SocketView* view) override;
    void HandleTouchUp(SocketView& view) override;

    /// Offers these actions in place of any selection. The result is released with true when one
    /// of them has been performed, and with false when a press or another offer drops them.
    std::shared_ptr<Outcome> HighlightAndWait(std::span<const rules::GameAction> actions);

    /// An offer's result stays pending.
    void Clear() override;
    /// Drops the selection and an open offer, for which somebody may be waiting.
    void Dispose() override;

private:
    void PressCell(const rules::BasicCell& cell);
    void Select(const rules::BasicCell& cell);
    void Highlight(std::span<const rules::GameAction> actions);
    /// `Clear` with the selected cell's animation.
    void Deselect();
    void ReleaseOutcome(bool wasPerformed);
    void PlayClick() const;
    Routine Release(int socketId);

    std::shared_ptr<IGameActionPerformer> _actionPerformer;
    Handle<foundation::OvelinSounds> _sounds;
    Ref<rules::GameField> _gameField;
    std::shared_ptr<IHighlightedActions> _highlightedActions;
    std::shared_ptr<ITouchHost> _host;

    Handle<rules::IOvelinView> _selected;
    bool _isBattleCellSelected = false;
    std::shared_ptr<Outcome> _outcome;
};

} // namespace ovelin::board
