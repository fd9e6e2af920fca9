// The states and reactions of a living cell. Its motions are in living_cell_motions.cpp.

#include "cellviews/living/living_cell_view.h"

#include <utility>

#include "engine/core/context.h"

namespace ovelin::cellviews {
namespace {

using namespace SkeletalAnimationExtensions;

constexpr float EmotionOnsetMix = 0.2f;
constexpr float MixAfterEmotionOnset = 0.1f;
constexpr float LowestVoice = 0.7f;
constexpr float HighestVoice = 0.95f;

} // namespace

Handle<LivingCellView> LivingCellView::Of(const Handle<rules::IOvelinView>& view) {
    // Empty also for a view that is no `LivingCellView`.
    return dynamic_cast<LivingCellView*>(view.Get());
}

void LivingCellView::CheckParts() const {
    NeedComponent<RigRenderer>();
}

void LivingCellView::OnCreate() {
    _skeleton = Object().RequireComponent<RigRenderer>();
    // The loop calls back only while its owner exists.
    _idle = std::make_shared<Idle>(*_skeleton, Object(),
                                   [this] { return GentlyStopCurrentAnimationLoop(); });
}

void LivingCellView::OnStart() {
    IncrementSortingOrder(_skeleton, RestingOrder + _orderIncrementAmountOnStart);
    if (_idleOnStart) StartIdle();
    _skeleton->GetRig().DefaultMix = _defaultMix;
    // Must come before the call of `Sleep` below, which until then would only note the wish again.
    _isCreated = true;

    // With the appear pose, a kind that does not sleep while hidden is left for `Appear` to put to
    // sleep. Without the pose, any sleeper falls asleep here.
    if (_sleepOnStart && (_sleepsWhileHidden || !_applyAppearPoseOnStart)) Sleep();
    if (_applyAppearPoseOnStart) {
        _skeleton->GetRig().PoseAt("appear", 0);
        _skeleton->IsVisible = false;
    }
}

// Looks once a frame. It also ends when the view is destroyed before its start, so that nobody
// waits forever.
Routine LivingCellView::WaitUntilCreated() {
    while (!_isCreated && !IsDestroyed()) WAIT(NextFrame());
}

void LivingCellView::ApplyAppearPose() {
    _idleOnStart = false;
    _applyAppearPoseOnStart = true;
}

Routine LivingCellView::Appear(bool isSleeping) {
    return WhileAlive(PlayAppearance(isSleeping));
}

Routine LivingCellView::PlayAppearance(bool isSleeping) {
    // `OnStart` hides a cell that is to appear, so showing it any sooner would be undone.
    WAIT(WaitUntilCreated());
    _skeleton->IsVisible = true;
    const Animation appearance = PlayAndWaitToken(*_skeleton, "appear");
    WAIT(appearance.WaitForCompletion());

    if (isSleeping) Sleep();
    else IdleUnlessReplaced(appearance);
}

void LivingCellView::Sleep() {
    // The rig is not ready before the start, so the wish is kept in the flags that `OnStart`
    // reads.
    if (!_isCreated) {
        _idleOnStart = false;
        _sleepOnStart = true;
        return;
    }
    StartLoop("sleep");
    _isSleeping = true;
}

void LivingCellView::WakeUp() {
    // Clearing both flags also cancels a sleep that was asked for before the start.
    _isSleeping = _sleepOnStart = false;
    StartCoroutine(PlayThenIdle("wake up"));
}

void LivingCellView::OnSelected() {
    if (!_isCreated) return;
    PlaySound("Cell Select", LowestVoice, HighestVoice);
    StartLoop("jump");
}

void LivingCellView::OnCantMove() {
    // Repeated calls neither restart the animation nor repeat the sound while it plays.
    if (_isSleeping || IsPlaying("no moves")) return;
    PlaySound("Cell Cant Move", LowestVoice, HighestVoice);
    StartCoroutine(PlayThenIdle("no moves"));
}

void LivingCellView::Tremble() {
    // A hop returns to where it began, which must not be a point in the air.
    if (_flight.IsDone()) CellViewBase::Tremble();
}

void LivingCellView::BecomeHappy() {
    if (!_isSleeping) StartCoroutine(BecomeHappyAsync());
}

void LivingCellView::BecomeSad() {
    if (!_isSleeping) StartCoroutine(BecomeSadAsync());
}

Routine LivingCellView::Feel(std::string onset, std::string loop, std::string otherLoop) {
    Interrupt();
    _skeleton->GetRig().DefaultMix = EmotionOnsetMix;
    const Animation beginning = PlayAndWaitToken(*_skeleton, onset);
    WAIT(beginning.WaitForCompletion());
    // The view may have been destroyed during the wait, and its members must not be touched then.
    if (IsDestroyed()) co_return;

    // If something else took the track during the onset, the emotion has lost its turn and starts
    // no loop.
    if (!beginning.IsReplaced()) {
        _loopControl = PlayLoopControlRandom(*_skeleton, {loop, otherLoop});
    }
    _skeleton->GetRig().DefaultMix = MixAfterEmotionOnset;
}

void LivingCellView::TurnOffEmotion() {
    // Prefixes are compared, so "happy" also finds "happy 2".
    if (!IsPlaying("happy") && !IsPlaying("sad")) return;
    StopCurrentAnimationLoop();
    StartIdle();
}

void LivingCellView::PlayTimedLoopAnimation(std::string animationName, float time) {
    if (_isSleeping || !_skeleton->GetRig().Data().FindAnimation(animationName)) return;
    StartCoroutine(PlayTimedLoopAnimationAsync(std::move(animationName), time));
}

Routine LivingCellView::PlayTimedLoopAnimationAsync(std::string animationName, float time) {
    WAIT(WaitUntilCreated());
    StartLoop(animationName);
    // A copy to recognise the loop by. If `_loopControl` differs after the wait, the loop was
    // ended or followed by another, and whoever did that decides what plays next.
    const auto loop = _loopControl;
    WAIT(Seconds(time));

    if (_loopControl != loop) co_return;
    StopCurrentAnimationLoop();
    StartIdle();
}

void LivingCellView::IncrementOrderInLayer(int amount) {
    // Before the start the amount is only stored; `OnStart` adds it to `RestingOrder`.
    if (_isCreated) IncrementSortingOrder(_skeleton, amount);
    else _orderIncrementAmountOnStart = amount;
}

void LivingCellView::PlaySound(const char* clipName, float lowestFactor,
                               float highestFactor) const {
    // Without `Sounds` in the context the cell is silent. The random factor is passed through
    // `Pitch`, where each kind of cell gives its own voice.
    if (Sounds) Sounds->Play(clipName, Pitch(SharedRandom().Range(lowestFactor, highestFactor)));
}

void LivingCellView::PlayRandomSoundFromLibrary(const char* libraryName) const {
    if (Sounds) Sounds->PlayRandomFromLibrary(libraryName, Pitch(1));
}

void LivingCellView::StartLoop(std::string_view animationName) {
    // Idling has to stop first, or it could take the track back from the new loop.
    StopIdle();
    _loopControl = PlayLoopControl(*_skeleton, animationName);
}

void LivingCellView::StopCurrentAnimationLoop() {
    // The field is emptied before the loop ends, so a second call finds nothing to do.
    if (const auto loop = std::exchange(_loopControl, std::nullopt)) loop->EndLoop();
}

Routine LivingCellView::GentlyStopCurrentAnimationLoop() {
    // The loop is no longer the current one from here on, although it may still be finishing.
    // Without a loop the routine is empty and there is nothing to wait for.
    const auto loop = std::exchange(_loopControl, std::nullopt);
    return loop ? loop->EndAndWaitForCompletion() : Routine();
}

void LivingCellView::Interrupt() {
    StopIdle();
    StopCurrentAnimationLoop();
}

bool LivingCellView::IsPlaying(std::string_view namePrefix) const {
    // Empty when track 0 plays nothing, which counts as not playing.
    const PlaybackPtr current = _skeleton->GetRig().Current(0);
    return current && current->Animation().Name.starts_with(namePrefix);
}

void LivingCellView::IdleUnlessReplaced(const Animation& animation) const {
    if (!animation.IsReplaced()) StartIdle();
}

// The name is taken by value because the coroutine may outlive the caller's string.
Routine LivingCellView::PlayThenIdle(std::string animationName) {
    Interrupt();
    const Animation animation = PlayAndWaitToken(*_skeleton, animationName);
    WAIT(animation.WaitForCompletion());
    IdleUnlessReplaced(animation);
}

} // namespace ovelin::cellviews
