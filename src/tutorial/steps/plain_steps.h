#pragma once

#include <functional>

#include "match/screens/in_game/in_game_menu_view.h"
#include "tutorial/lesson_stage.h"
#include "tutorial/steps/train_action.h"

namespace ovelin::tutorial {

/// Calls a function as it begins, and lasts as long as the routine which that gives.
class CustomAction final : public ITrainAction {
public:
    explicit CustomAction(std::function<Routine()> action) : _action(std::move(action)) {}

    Routine Execute() override { return _action(); }

private:
    std::function<Routine()> _action;
};

/// Locks the board for a time. It leaves every socket open, whatever it found.
class JustWaitTrainAction final : public ITrainAction {
public:
    JustWaitTrainAction(LessonStagePtr stage, float numberOfSeconds)
        : _stage(std::move(stage)), _numberOfSeconds(numberOfSeconds) {}

    Routine Execute() override;

private:
    LessonStagePtr _stage;
    float _numberOfSeconds;
};

/// Shows or hides members of the in-game menu.
class SwitchInGameMenuVisibilityTrainAction final : public ITrainAction {
public:
    SwitchInGameMenuVisibilityTrainAction(match::InGameMenuView::MemberType memberType,
                                          bool isVisible)
        : _memberType(memberType), _isVisible(isVisible) {}

    Routine Execute() override;

private:
    match::InGameMenuView::MemberType _memberType;
    bool _isVisible;
};

} // namespace ovelin::tutorial
