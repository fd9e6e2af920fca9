/*
 * Keeps the charge of the hint lamp and shows it through the height of a clipping bone and through
 * skeletal animations on separate tracks. Each free frame places the bone, adds to the charge
 * until it reaches 1 and copies it into the `HintState`; a full, active lamp then glows at random
 * intervals. Spending and adding charge run as coroutines that move the bone themselves, and
 * `_isAnimating` holds `OnFrame` off meanwhile. `Reset` zeroes the charge, so it has to come
 * before `SetLevel` when a level starts.
 */
#include "match/screens/in_game/hint_lamp.h"

#include <cmath>

#include "cellviews/animation/skeletal_animation_extensions.h"
#include "engine/scene/world.h"
#include "engine/skeleton/rig_graphic.h"
#include "foundation/async/flag_scope.h"
#include "foundation/tweens/tween.h"
#include "match/hints/hint_state.h"

namespace ovelin::match {
namespace {

using foundation::Ease;

constexpr float EmptyLevel = -0.45777f;
constexpr float FullLevel = 0.101f;
// At a multiplier of 1 an empty lamp needs about 95 seconds to fill.
constexpr float ChargePerSecond = 0.0105f;
constexpr float ChargeThatLightsWire = 0.1f;
constexpr float TestAmount = 0.2f;
constexpr float DrainSeconds = 0.45f;
/// The share of the wobble in which the lamp fills.
constexpr float FillShare = 0.8f;
constexpr float MinSecondsBetweenPulses = 1;
constexpr float MaxSecondsBetweenPulses = 3;

} // namespace

// The clamp matters because the charge may pass 1: 0.9 plus 0.2 makes 1.1, which still puts the
// bone at `FullLevel`. A charge of 0.5 puts it at about -0.178.
Vec3 HintLamp::GetClippingBonePosition(float progress) {
    return {0, std::lerp(EmptyLevel, FullLevel, Clamp01(progress)), 0};
}

RigGraphic& HintLamp::Animation() const {
    return Object().RequireComponent<RigGraphic>();
}

void HintLamp::SetLevel(std::shared_ptr<HintState> hintState) {
    _hintState = std::move(hintState);
    _progress = _hintState->HintProgress;
}

void HintLamp::Reset() {
    _isOn = _isAnimating = _isWireLighted = false;
    _progress = 0;
}

void HintLamp::Click() {
    StartCoroutine(ClickAsync());
}

// `Reset` must come first, as it clears `_isAnimating`, which `PlayAndFill` then sets. The drain
// starts from a full lamp, whatever the charge was.
Routine HintLamp::ClickAsync() {
    Reset();
    InvalidateUndo(false);
    WAIT(PlayAndFill(Track::Light, "turn off", Fill(1, 0, DrainSeconds, Ease::EaseOutQuad)));
}

void HintLamp::Increment(float amount) {
    if (Object().IsActive()) StartCoroutine(IncrementAsync(amount));
    else _progress += amount;
}

Routine HintLamp::IncrementAsync(float amount) {
    if (_progress >= 1) co_return;

    // The charge rises at once and the bone follows. At 0.5, an amount of 0.2 sets 0.7 and moves
    // the bone from the one level to the other.
    const float from = std::exchange(_progress, _progress + amount);
    const float seconds = FillShare * Animation().GetRig().Data().Animation("wavering")->Duration;
    WAIT(
        PlayAndFill(Track::Body, "wavering", Fill(from, _progress, seconds, Ease::EaseInOutCubic)));
}

void HintLamp::TestIncrement() {
    Increment(TestAmount);
}

void HintLamp::InvalidateUndo(bool needUndoBeforeHint) {
    // An unchanged value plays nothing, so this can be called after every action.
    if (std::exchange(_needUndo, needUndoBeforeHint) == needUndoBeforeHint) return;
    Play(Track::UndoMark, _needUndo ? "+undo" : "-undo");
}

void HintLamp::MakeActive() {
    if (!std::exchange(_isActive, true)) Play(Track::Light, "get active");
}

void HintLamp::MakeInactive() {
    if (std::exchange(_isActive, false)) Play(Track::Light, "get inactive");
}

void HintLamp::Fields(FieldList& fields) {
    fields.Add("ClippingBone", ClippingBone).Add("HintSpeedMultiplier", HintSpeedMultiplier);
}

void HintLamp::OnFrame() {
    if (_isAnimating) return;

    ClippingBone->GetTransform().SetLocalPosition(GetClippingBonePosition(_progress));
    if (!_isWireLighted && _progress > ChargeThatLightsWire) {
        Play(Track::Wire, "light up wire");
        _isWireLighted = true;
    }

    // Glowing starts the frame after the charge reaches 1, and only `Reset` makes the lamp fill
    // again.
    if (_progress < 1) _progress += DeltaTime() * HintSpeedMultiplier * ChargePerSecond;
    else if (_isActive) Glow();

    if (_hintState) _hintState->HintProgress = _progress;
}

void HintLamp::Play(Track track, std::string_view animation) const {
    Animation().GetRig().Play(static_cast<int>(track), animation);
}

// The name is taken by value, so that the coroutine has its own copy across its waits. `animating`
// lives until both waits are over, that is, until the longer of the two has ended.
Routine HintLamp::PlayAndFill(Track track, std::string animation, Routine fill) {
    const foundation::FlagScope animating(_isAnimating);
    const cellviews::SkeletalAnimationExtensions::PlayAndWaitExecutor playing(
        Animation().GetRig(), animation, static_cast<int>(track));
    WAIT(std::move(fill));
    WAIT(playing.WaitForCompletion());
}

Routine HintLamp::Fill(float from, float to, float seconds, Ease ease) const {
    const auto moveBone = [bone = ClippingBone](Vec3 position) {
        if (bone) bone->GetTransform().SetLocalPosition(position);
    };
    return foundation::Tween::V::Ease(seconds, GetClippingBonePosition(from),
                                      GetClippingBonePosition(to), ease, moveBone)
        .Iterate();
}

void HintLamp::Glow() {
    const double now = GetWorld().GetClock().Time;
    // The first call after a `Reset` lights the lamp whatever the time. If that is at 10 seconds
    // and the draw is 2, the first "ready" pulse comes once the clock has passed 12.
    if (_isOn && now <= _nextReadyTime) return;

    Play(Track::Light, _isOn ? "ready" : "light up");
    _isOn = true;
    _nextReadyTime = now + SharedRandom().Range(MinSecondsBetweenPulses, MaxSecondsBetweenPulses);
}

void HintButton::Fields(FieldList& fields) {
    fields.Add("Button", Button).Add("HintLamp", HintLamp);
}

void HintLamp::CheckParts() const {
    NeedComponent<RigGraphic>();
}

} // namespace ovelin::match
