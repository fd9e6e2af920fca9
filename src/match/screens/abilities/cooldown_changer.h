#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ovelin::match {

/// Slides a number from one value to another, by moving its object along x. The object needs a
/// `ClipPlayer`.
class CooldownChanger final : public Component {
public:
    /// `changeAction` gets the value in every frame of the change. Either action may be empty.
    void Change(float from, float to, std::function<void(float)> changeAction,
                std::function<void()> finishAction);

protected:
    void OnFrame() override;

private:
    Routine ChangeAsync(float from, float to);

    bool _isChanging = false;
    std::function<void(float)> _changeAction;
    std::function<void()> _finishAction;
};

} // namespace ovelin::match
