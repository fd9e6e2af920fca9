/*
 * Collects the steps of a lesson through chained calls and turns them into one playable chain.
 * What it stores are factories, not steps: each call packs its arguments into a closure, and the
 * step object is made when the chain reaches it. The order of the calls is therefore the order of
 * play. A raise condition has to be set before the chain is built, and disposing of the builder
 * ends the chain it built.
 */
#include "tutorial/chains/match_event_chain_builder.h"

#include "engine/core/error.h"
#include "match/screens/abilities/inventory_block.h"
#include "rules/game/game.h"
#include "rules/residents/basic_cell.h"
#include "tutorial/chains/selectors.h"
#include "tutorial/hand/hand_steps.h"
#include "tutorial/steps/cell_entrances.h"
#include "tutorial/steps/plain_steps.h"
#include "tutorial/steps/show_in_game_menu_dialog_train_action.h"

namespace ovelin::tutorial {

using Builder = MatchEventChainBuilder;

template <class Step, class... Arguments>
Builder& Builder::Add(Arguments... arguments) {
    // The closure owns copies of the arguments and passes them on as constants, so the factory
    // does not use them up and can be called again. References and pointers among them must stay
    // valid until the step is played.
    return AddCustom(
        [... arguments = std::move(arguments)] { return std::make_shared<Step>(arguments...); });
}

template <class Step, class... Arguments>
Builder& Builder::AddWithHand(Arguments... arguments) {
    // The hand is resolved from the scope when the step is created, not while the chain is being
    // put together.
    return AddCustom([stage = _stage, scope = _scope, arguments...] {
        return std::make_shared<Step>(stage, scope->Resolve<TrainHand>(), arguments...);
    });
}

Builder& Builder::Do(std::function<void(const LessonStage&)> action) {
    // The action does all its work inside the call. The empty routine only satisfies the signature
    // that the step expects.
    return Add<CustomAction>([stage = _stage, action = std::move(action)] {
        action(*stage);
        return Routine();
    });
}

Builder& Builder::PerformOnStart() {
    // Holds only while the action counter is 1, so a check made after the counter has moved on
    // does not start the chain.
    _raiseCondition = [stage = _stage] { return stage->Field().CurrentAction() == 1; };
    return *this;
}

Builder& Builder::WithRaiseCondition(std::function<bool(Scope&)> condition) {
    // Replaces any condition set earlier. It is evaluated anew at each check, with whatever the
    // scope resolves at that time.
    _raiseCondition = [scope = _scope, holds = std::move(condition)] { return holds(*scope); };
    return *this;
}

Builder& Builder::ShowCellDialog(SocketIdsSelector sockets, AnchorPoint anchor, Margins margins,
                                 TextSelector text, CellDialogOptions options) {
    // Wrapping the text in a vector selects the overload below, which does the work for one text
    // or several.
    return ShowCellDialog(std::move(sockets), anchor, margins, std::vector{std::move(text)},
                          std::move(options));
}

Builder& Builder::ShowCellDialog(SocketIdsSelector sockets, AnchorPoint anchor, Margins margins,
                                 std::vector<TextSelector> texts, CellDialogOptions options) {
    return Add<CellDialogTrainAction>(_stage, std::move(sockets), anchor, margins, std::move(texts),
                                      std::move(options));
}

Builder& Builder::ShowActionDialog(SocketIdsSelector sockets, AnchorPoint anchor, Margins margins,
                                   TextSelector text, ActionDialogOptions options) {
    return Add<SocketsActionsDialogTrainAction>(_stage, std::move(sockets), anchor, margins,
                                                std::move(text), std::move(options));
}

Builder& Builder::ShowGameMenuDialog(MemberType member, AnchorPoint anchor, Margins margins,
                                     TextSelector text, MenuDialogOptions options) {
    const match::InGameMenuDialog::Settings settings{
        .Member = member,
        .Text = std::move(text),
        .AnchorPoint = anchor,
        .Margin = margins.Margin,
        .TipMargin = margins.TipMargin,
        .WaitForClick = options.WaitForClick,
        .Position = options.Position,
    };
    return Add<ShowInGameMenuDialogTrainAction>(_stage, settings);
}

Builder& Builder::InitialGreating() {
    using Text = foundation::OvelinLocalization;
    constexpr auto Anchor = AnchorPoint::BottomLeftToCenterMidway;
    return ShowCellDialog(Sockets({5}), Anchor, {100, 40}, &Text::BasicTraining_Greating)
        .ShowCellDialog(FirstCell, Anchor, {150, 40}, &Text::BasicTraining_WellcomeToOvelin)
        .ShowCellDialog(FirstCell, Anchor, {150, 30}, &Text::BasicTraining_BasicsExplanation);
}

Builder& Builder::Wait(float numberOfSeconds) {
    return Add<JustWaitTrainAction>(_stage, numberOfSeconds);
}

Builder& Builder::SwitchInGameMenuMembersVisibility(MemberType members, bool isVisible) {
    return Add<SwitchInGameMenuVisibilityTrainAction>(members, isVisible);
}

Builder& Builder::AllowPlay() {
    return Do([](const LessonStage& stage) {
        stage.InventoryBlock->IsSet = false;
        stage.UnlockBoard();
    });
}

Builder& Builder::ForbidPlay() {
    return Do([](const LessonStage& stage) {
        // The inventory and the board are blocked together. Nothing in this step lifts the block,
        // so a later `AllowPlay` has to.
        stage.InventoryBlock->IsSet = true;
        stage.LockBoard();
    });
}

Builder& Builder::CompleteTrain() {
    // The rules of a lesson never report its end, so a step has to stop the game. It belongs last,
    // because the chain begins no step while the game is over.
    return Do([](const LessonStage& stage) { stage.Game->Stop(); });
}

Builder& Builder::Appear(int playerId, bool isSleep, std::vector<int> socketIds) {
    return Add<CustomAction>([stage = _stage, playerId, isSleep, ids = std::move(socketIds)] {
        return CellEntrances::Appear(stage, playerId, isSleep, ids);
    });
}

Builder& Builder::Sleep(CellsSelector cells) {
    return Do([cells = std::move(cells)](const LessonStage& stage) {
        // The selector runs when the step is played, so it can find cells that earlier steps have
        // added.
        for (rules::BasicCell* cell : cells(*stage.Game)) cell->Sleep();
    });
}

Builder& Builder::JumpAway() {
    return Add<CustomAction>([stage = _stage] { return CellEntrances::JumpAway(stage); });
}

Builder& Builder::CreateAppearAction(int socketId) {
    return AddWithHand<AppearAction>(socketId);
}

Builder& Builder::CreateTouchTrainAction(int socketId, board::TouchType touchType) {
    return AddWithHand<TouchTrainAction>(socketId, touchType);
}

Builder& Builder::CreateMoveAction(int sourceSocketId, int targetSocketId) {
    return AddWithHand<SlideToMoveTrainAction>(sourceSocketId, targetSocketId);
}

Builder& Builder::CreateDisappearAction() {
    // This step takes the hand without the stage, so it cannot go through `AddWithHand`.
    return AddCustom([scope = _scope] {
        return std::make_shared<DisappearAction>(scope->Resolve<TrainHand>());
    });
}

Builder& Builder::AddCustom(TrainActionFactory createStep) {
    // All the other methods that add a step end up here.
    _trainActions.push_back(std::move(createStep));
    return *this;
}

std::shared_ptr<MatchEventChain> Builder::Build() {
    // Fails while the lesson is being set up rather than later, when the chain would call an empty
    // function.
    if (!_raiseCondition) throw InvalidOperationError("A chain needs a raise condition");
    // The chain gets its own copy of the list, so steps added to the builder afterwards do not
    // reach it.
    _matchEventChain = std::make_shared<MatchEventChain>(_trainActions, _raiseCondition, _stage);
    return _matchEventChain;
}

void Builder::Dispose() {
    // Before `Build` there is no chain to end.
    if (_matchEventChain) _matchEventChain->Dispose();
}

} // namespace ovelin::tutorial
