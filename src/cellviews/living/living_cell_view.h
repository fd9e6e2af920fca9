#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cellviews/animation/direction.h"
#include "cellviews/animation/idle.h"
#include "cellviews/animation/skeletal_animation_extensions.h"
#include "cellviews/cell_view_base.h"
#include "rules/views/ovelin_view.h"

namespace ovelin::rules {
class BasicCell;
class ICellViewFactory;
} // namespace ovelin::rules

namespace ovelin::cellviews {

/// The view of a living cell: all that `OvelinView` and `PuzzleCellView` have in common. It adds
/// what the match and the lessons ask of a cell to what the rules do.
///
/// The body plays on track 0. Whatever takes that track last also decides when the cell idles
/// again.
class LivingCellView : public CellViewBase,
                       public rules::IOvelinView,
                       public rules::ISelectableCellView {
public:
    using Socket = Handle<rules::ISocketView>;
    using Teleport = Handle<rules::ITeleportSocketView>;
    using Neighbours = std::vector<Handle<rules::ICellViewBase>>;

    /// The length of a jump for a rig that has no animation "move".
    static constexpr float MoveDuration = 0.6f;

    /// The whole view behind the one that a cell holds; empty when that is.
    static Handle<LivingCellView> Of(const Handle<rules::IOvelinView>& view);

    /// Makes the new view of a division or a capture.
    std::shared_ptr<rules::ICellViewFactory> CellViewFactory;

    /// Its object needs a `RigRenderer`.
    void CheckParts() const override;

    // States and reactions.

    /// Only before the view's first frame.
    void ApplyAppearPose() override;
    Routine Appear(bool isSleeping) override;
    void Sleep() override;
    void WakeUp() override;
    void OnSelected() override;
    void OnDeselected() override { StartIdle(); }
    void OnCantMove() override;
    Routine HighlighMove() override { return {}; }
    void Tremble() override;

    /// A sleeping cell feels nothing. Any other goes on until `TurnOffEmotion`.
    void BecomeHappy();
    void BecomeSad();
    Routine BecomeHappyAsync() { return Feel("get happy", "happy", "happy 2"); }
    Routine BecomeSadAsync() { return Feel("get sad", "sad", "sad 2"); }
    void TurnOffEmotion() override;

    /// Loops an animation, such as "talk", for `time` seconds. Does nothing if the rig lacks it,
    /// or if the cell is asleep and would look awake afterwards.
    void PlayTimedLoopAnimation(std::string animationName, float time);
    /// Of several calls before the view's first frame, the last one counts.
    void IncrementOrderInLayer(int amount);

    // Motions. The other cell in any of them must be of this view's own class.

    Handle<rules::IOvelinView> OriginatedCell() const override { return _originatedCell; }

    /// Ends as the cell comes down, a moment before it has landed.
    Routine MakeLongMove(Socket target, Neighbours cellViewsToTremble) override;
    Routine MakeLongMove(Vec3 target, Neighbours cellViewsToTremble = {});
    Routine MakeReproductionMove(Socket target, int playerId, bool originatedCellIdle,
                                 bool shrink) override;
    Routine MoveThroughTeleport(Teleport sourceTeleport, Teleport targetTeleport,
                                Socket target) override;
    Routine TransformToEnemyCell(Socket attackerSocket, int playerId) override;
    /// A capture in another manner.
    Routine TransformToEnemyCell2(Socket attackerSocket, int playerId);
    /// Divides into the socket of `cell`, whose view gives way to the new one.
    Routine AttackCell(const rules::BasicCell& cell, Socket socket, int playerId);
    /// Removes the view.
    Routine AcceptAttack();
    Routine ExplodeByBomb(Handle<rules::IBombCellView> bombCellView) override;

protected:
    /// The mix time of a cell that is being captured.
    static constexpr float CaptureMix = 0.3f;

    /// `sleepsWhileHidden`: whether a sleeper is asleep already while it waits for `Appear`.
    LivingCellView(float defaultMix, bool sleepsWhileHidden)
        : _defaultMix(defaultMix), _sleepsWhileHidden(sleepsWhileHidden) {}

    /// The pitch of one sound, given that sound's own random factor.
    virtual float Pitch(float soundFactor) const = 0;
    /// What the new cell of a division plays.
    virtual std::string OffspringAnimation(const Heading& heading) const = 0;
    /// Shows this cell giving way to `successor`, whose rig is hidden so far.
    virtual Routine GiveWayTo(Handle<RigRenderer> successor) = 0;

    RigRenderer& Skeleton() const { return *_skeleton; }
    Routine WaitUntilCreated();

    void OnCreate() override;
    void OnStart() override;

private:
    using Animation = SkeletalAnimationExtensions::PlayAndWaitExecutor;

    void PlaySound(const char* clipName, float lowestFactor, float highestFactor) const;
    void PlayRandomSoundFromLibrary(const char* libraryName) const;

    void StartIdle() const { _idle->Start(); }
    void StopIdle() const { _idle->Stop(); }
    void StartLoop(std::string_view animationName);
    void StopCurrentAnimationLoop();
    Routine GentlyStopCurrentAnimationLoop();
    /// Leaves the idle loop and the current loop, for an animation that is about to begin.
    void Interrupt();
    bool IsPlaying(std::string_view namePrefix) const;
    void IdleUnlessReplaced(const Animation& animation) const;

    Routine PlayThenIdle(std::string animationName);
    Routine PlayAppearance(bool isSleeping);
    Routine Feel(std::string onset, std::string loop, std::string otherLoop);
    Routine PlayTimedLoopAnimationAsync(std::string animationName, float time);

    Handle<LivingCellView> RequireKin(const Handle<rules::IOvelinView>& view) const;
    Handle<LivingCellView> Originate(const Socket& socket, int playerId);
    Routine Jump(Vec3 target, Neighbours cellViewsToTremble);
    Routine Fly(Vec3 target);
    Routine IdleAfterLanding(Animation move);
    Routine Divide(Socket target, int playerId, bool originatedCellIdle);
    Routine BeCaptured(Socket attackerSocket, int playerId, bool isSecondForm);
    Routine Attack(Handle<rules::IOvelinView> victimView, Socket socket, int playerId);
    Routine Vanish();
    Routine BeBlasted(Vec3 bombPosition);
    Routine PassThrough(Teleport sourceTeleport, Teleport targetTeleport, Socket target);

    const float _defaultMix;
    const bool _sleepsWhileHidden;

    Handle<RigRenderer> _skeleton;
    std::shared_ptr<Idle> _idle;
    std::optional<SkeletalAnimationExtensions::LoopContolExecutor> _loopControl;
    Handle<LivingCellView> _originatedCell;
    /// The last jump's way through the air. At a low frame rate it lasts into the next move.
    RoutineHandle _flight;
    bool _isCreated = false;
    bool _isSleeping = false;

    bool _idleOnStart = true;
    bool _sleepOnStart = false;
    bool _applyAppearPoseOnStart = false;
    int _orderIncrementAmountOnStart = 0;
};

} // namespace ovelin::cellviews
