#pragma once

#include "tutorial/chains/match_event_chain_builder.h"
#include "tutorial/chains/selectors.h"
#include "tutorial/scripts/level_scripts.h"

// Short names that keep a script's lines short. Only the scripts' source files include this.
namespace ovelin::tutorial {

using enum foundation::AnchorPoint;
using enum match::InGameMenuView::MemberType;
using Text = foundation::OvelinLocalization;

constexpr float FirstWait = Level0Events::WaitBeforShowFirstDilag;

constexpr auto AllMembers =
    AbilityPanel | RemainingMovesView | SocketHintButton | UndoMoveButton | ModeButton;
constexpr bool Shown = true;
constexpr bool Hidden = false;

constexpr int Learner = 0;
constexpr int Enemy = 1;
constexpr bool Asleep = true;
constexpr bool Awake = false;

} // namespace ovelin::tutorial
