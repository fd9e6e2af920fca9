#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/container/scope.h"
#include "match/screens/in_game/in_game_menu_view.h"
#include "tutorial/chains/match_event_chain.h"
#include "tutorial/steps/cell_dialog_train_action.h"
#include "tutorial/steps/sockets_actions_dialog_train_action.h"

namespace ovelin::tutorial {

struct MenuDialogOptions {
    /// Only a click on the member's button closes the bubble, and not a tap anywhere.
    bool WaitForClick = false;
    /// The bubble's target in the canvas's world, if not the member.
    std::optional<Vec2> Position{};
};

/// Writes one chain, a step to a call. Selectors are evaluated when their step runs.
///
/// All bubbles are written alike: what they point at, their anchor, their margins, their text, and
/// then anything unusual.
class MatchEventChainBuilder final : public IDisposable {
public:
    using Builder = MatchEventChainBuilder;
    using AnchorPoint = foundation::AnchorPoint;
    using MemberType = match::InGameMenuView::MemberType;
    using TextSelector = foundation::TextSelector;
    using CellsSelector = std::function<std::vector<rules::BasicCell*>(const rules::IGame&)>;

    MatchEventChainBuilder(LessonStagePtr stage, std::shared_ptr<Scope> scope)
        : _stage(std::move(stage)), _scope(std::move(scope)) {}

    /// Lets the chain start only before the first turn has passed.
    Builder& PerformOnStart();
    /// The condition is given the match's scope. Either call replaces an earlier condition.
    Builder& WithRaiseCondition(std::function<bool(Scope&)> condition);

    Builder& ShowCellDialog(SocketIdsSelector sockets, AnchorPoint anchor, Margins margins,
                            TextSelector text, CellDialogOptions options = {});
    Builder& ShowCellDialog(SocketIdsSelector sockets, AnchorPoint anchor, Margins margins,
                            std::vector<TextSelector> texts, CellDialogOptions options = {});
    Builder& ShowActionDialog(SocketIdsSelector sockets, AnchorPoint anchor, Margins margins,
                              TextSelector text, ActionDialogOptions options = {});
    Builder& ShowGameMenuDialog(MemberType member, AnchorPoint anchor, Margins margins,
                                TextSelector text, MenuDialogOptions options = {});
    /// The three bubbles with which the cell on socket 5 welcomes a new player.
    Builder& InitialGreating();

    /// The board is locked meanwhile, and open afterwards.
    Builder& Wait(float numberOfSeconds);
    Builder& SwitchInGameMenuMembersVisibility(MemberType members, bool isVisible);
    /// These two concern the sockets and the abilities. A prompt's filter of actions stays.
    Builder& AllowPlay();
    Builder& ForbidPlay();
    /// Ends the game, which in a training level is a win.
    Builder& CompleteTrain();

    Builder& Appear(int playerId, bool isSleep, std::vector<int> socketIds);
    Builder& Sleep(CellsSelector cells);
    Builder& JumpAway();

    /// These four move the match's `TrainHand`.
    Builder& CreateAppearAction(int socketId);
    Builder& CreateTouchTrainAction(int socketId, board::TouchType touchType);
    Builder& CreateMoveAction(int sourceSocketId, int targetSocketId);
    Builder& CreateDisappearAction();

    Builder& AddCustom(TrainActionFactory createStep);

    /// Throws `InvalidOperationError` without a raise condition.
    std::shared_ptr<MatchEventChain> Build();
    /// Disposes the chain that it has built.
    void Dispose() override;

private:
    /// Appends a `Step` that is made of copies of the arguments.
    template <class Step, class... Arguments>
    Builder& Add(Arguments... arguments);
    /// The same for a step that takes the stage and the hand first.
    template <class Step, class... Arguments>
    Builder& AddWithHand(Arguments... arguments);
    /// Appends a step that ends at once.
    Builder& Do(std::function<void(const LessonStage&)> action);

    LessonStagePtr _stage;
    std::shared_ptr<Scope> _scope;
    std::vector<TrainActionFactory> _trainActions;
    std::function<bool()> _raiseCondition;
    std::shared_ptr<MatchEventChain> _matchEventChain;
};

/// Gives a new builder, which belongs to the match and ends its chain with it.
struct ChainBuilderFactory : std::function<MatchEventChainBuilder&()> {
    using function::function;
};

} // namespace ovelin::tutorial
