#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/widgets/button.h"
#include "foundation/tweens/easing_function.h"

namespace ovelin::engine {
class RigGraphic;
}

namespace ovelin::match {

class HintState;

/// The lamp on the hint button. It fills with time, lights up when a hint is ready, and wears a
/// mark while a hint would first take moves back. It stands beside a `RigGraphic`.
///
/// While it runs it owns the charge, and copies it into the level's `HintState`.
class HintLamp final : public Component {
public:
    void CheckParts() const override;
    /// Its local y is the level to which the lamp is filled.
    Handle<SceneObject> ClippingBone;
    float HintSpeedMultiplier = 1;

    static Vec3 GetClippingBonePosition(float progress);
    RigGraphic& Animation() const;

    /// Takes over the state's charge.
    void SetLevel(std::shared_ptr<HintState> hintState);
    void Reset();

    /// Spends the charge.
    void Click();
    Routine ClickAsync();
    /// Adds to the charge, with a wobble unless the lamp is hidden or full.
    void Increment(float amount);
    Routine IncrementAsync(float amount);
    void TestIncrement();

    void InvalidateUndo(bool needUndoBeforeHint);
    /// An inactive lamp is dimmed, and neither lights up nor pulses.
    void MakeActive();
    void MakeInactive();

    void Fields(FieldList& fields) override;

protected:
    void OnFrame() override;
    void OnDisable() override { _isAnimating = false; }

private:
    enum class Track { Body, Wire, Light, UndoMark };

    void Play(Track track, std::string_view animation) const;
    /// The lamp does not charge until both have ended.
    Routine PlayAndFill(Track track, std::string animation, Routine fill);
    /// Moves the level from that of one charge to that of another.
    Routine Fill(float from, float to, float seconds, foundation::EasingFunction::Ease ease) const;
    void Glow();

    std::shared_ptr<HintState> _hintState;
    float _progress = 0;
    double _nextReadyTime = 0;
    bool _isAnimating = false;
    bool _isWireLighted = false;
    bool _isOn = false;
    bool _isActive = true;
    bool _needUndo = false;
};

class HintButton final : public Component {
public:
    Handle<engine::Button> Button;
    Handle<match::HintLamp> HintLamp;

    void Fields(FieldList& fields) override;
};

} // namespace ovelin::match
