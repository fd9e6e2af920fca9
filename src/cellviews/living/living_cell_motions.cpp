// The motions of a living cell. Its states and reactions are in living_cell_view.cpp.

#include <cmath>
#include <numbers>
#include <typeinfo>
#include <utility>

#include <fmt/core.h>

#include "cellviews/living/living_cell_view.h"
#include "cellviews/teleports/teleport_socket_view.h"
#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "foundation/animation/animation_builder.h"
#include "foundation/animation/animation_extensions.h"
#include "foundation/async/multiple_enumerators.h"
#include "foundation/helpers/vector_helpers.h"
#include "foundation/tweens/tween.h"
#include "rules/residents/basic_cell.h"
#include "rules/views/cell_view_factory.h"
#include "rules/views/view_component.h"

namespace ovelin::cellviews {
namespace {

using namespace foundation;
using namespace SkeletalAnimationExtensions;

// A jump. The animation "move" crouches before the flight and settles after it.
constexpr float CrouchDuration = 0.2f;
constexpr float SettleDuration = 0.25f;
// Counted from the end of the flight, which comes 0.25 s before the end of "move". Idling thus
// begins about 0.1 s after the animation is over and does not cut it short.
constexpr float RestAfterLanding = 0.35f;
constexpr float ShareUntilImpact = 0.65f;
constexpr Vec2 JumpBend{0, 1.5f};

// A division. The new cell is pushed out along an axis, and then glides to its socket.
constexpr int DividingRaise = 2;
constexpr float PauseBeforeDivision = 0.3f;
constexpr float PushPerWidth = 0.65f;
constexpr float PushDuration = 0.25f;
constexpr float GlideDuration = 0.6f;
constexpr float WidestStraightGlide = 20;
constexpr float GlideBend = 1 / 2.5f;

// A blast.
constexpr float PauseBeforeRaise = 0.1f;
constexpr int BlastedRaise = 10;
constexpr Vec2 PausesBeforeBlast{0.4f, 0.6f};
constexpr Vec2 ShockPitches{0.8f, 1.3f};
constexpr float BlastDistance = 27;
constexpr float BlastScale = 7.5f;
constexpr float BlastTurn = 180;
constexpr float BlastDuration = 0.7f;

// A passage through teleports.
constexpr float ShrinkDuration = 0.2f;
constexpr float GrowDuration = 0.3f;

/// The view keeps its z, and is off the straight line by `bending` halfway.
Routine ArcMoveCellToPoint(Handle<Component> view, Vec2 targetPosition, Vec2 bending,
                           float duration, Ease ease) {
    // The start is read once, so the path stays fixed. From (0, 0) to (4, 0) with a bending of (0,
    // 1.5), half the way gives (2, 1.5); at both ends the sine is zero and the cell is on the
    // line.
    const Vec3 start = view->GetTransform().Position();
    const auto place = [=](float progress) {
        const float share = Clamp01(progress);
        const Vec2 point = Lerp(Vec2(start), targetPosition, share) +
                           std::sin(std::numbers::pi_v<float> * share) * bending;
        // The view may be destroyed while the tween still runs, hence the check at every step.
        if (view) view->GetTransform().SetPosition({point, start.z});
    };
    WAIT(Tween::F::Ease(duration, 0, 1, ease, place).Iterate());
}

/// The glide swings out on the side of the axis along which the cell was pushed.
Vec2 BendOfGlide(const Heading& heading, Vec2 from, Vec2 target) {
    // The bend is across the axis and away from the target. After a vertical push, a target
    // further right gives (-0.4, 0), so the cell keeps near the axis at first and curves in late.
    if (heading.Deviation() <= WidestStraightGlide) return {0, 0};
    if (heading.Axis().x == 0) return {from.x < target.x ? -GlideBend : GlideBend, 0};
    return {0, from.y < target.y ? -GlideBend : GlideBend};
}

/// Clips move an object within its parent.
Vec3 ToParentSpace(const Component& view, Vec3 worldPoint) {
    // An object without a parent has its place in the world itself, so the point is returned as it
    // is.
    const SceneObject* parent = view.Object().Parent();
    return parent ? parent->GetTransform().PointToLocal(worldPoint) : worldPoint;
}

float JumpDuration(RigHost& host) {
    const RigAnimationPtr move = host.GetRig().Data().FindAnimation("move");
    return move ? move->Duration : LivingCellView::MoveDuration;
}

} // namespace

Routine LivingCellView::MakeLongMove(Socket target, Neighbours cellViewsToTremble) {
    return MakeLongMove(target->GetCenter(), std::move(cellViewsToTremble));
}

Routine LivingCellView::MakeLongMove(Vec3 target, Neighbours cellViewsToTremble) {
    return WhileAlive(Jump(target, std::move(cellViewsToTremble)));
}

// Three routines share a jump: `Fly` moves the object, `IdleAfterLanding` takes care of what
// follows, and this one ends at the impact. A caller can therefore go on while the other two are
// still running.
Routine LivingCellView::Jump(Vec3 target, Neighbours cellViewsToTremble) {
    // `OnStart` may start the idle loop, which would take the track from a jump begun before it.
    WAIT(WaitUntilCreated());
    Interrupt();
    IncrementSortingOrder(_skeleton);
    PlayRandomSoundFromLibrary("Jumping");

    // Two flights at once would both set the position. The new one is kept in `_flight`, so that
    // later motions can wait for it or stop it.
    _flight.Stop();
    _flight = StartCoroutine(Fly(target));
    StartCoroutine(IdleAfterLanding(PlayAndWaitToken(*_skeleton, "move")));
    // For a rig without "move" this is 0.65 * 0.6 = 0.39 s.
    WAIT(Seconds(ShareUntilImpact * JumpDuration(*_skeleton)));

    // The neighbours are held across the waits above, and any of them may have been destroyed
    // since.
    for (const auto& neighbour : cellViewsToTremble) {
        if (neighbour) neighbour->Tremble();
    }
    DecrementSortingOrder(_skeleton);
}

Routine LivingCellView::Fly(Vec3 target) {
    WAIT(Seconds(CrouchDuration));
    // What is left between crouching and settling: a "move" of 1 s gives 0.55 s in the air, from
    // 0.2 s to 0.75 s. The animation has to be longer than 0.45 s.
    const float duration = JumpDuration(*_skeleton) - CrouchDuration - SettleDuration;
    WAIT(ArcMoveCellToPoint(this, target, JumpBend, duration, Ease::Linear));
}

Routine LivingCellView::IdleAfterLanding(Animation move) {
    WAIT(_flight);
    WAIT(Seconds(RestAfterLanding));
    // If another animation has taken the track since, such as that of a second jump, that one
    // decides about idling.
    IdleUnlessReplaced(move);
}

Routine LivingCellView::MakeReproductionMove(Socket target, int playerId, bool originatedCellIdle,
                                             bool /*shrink*/) {
    return WhileAlive(Divide(target, playerId, originatedCellIdle));
}

// The offspring is created hidden, laid over this cell, shown, pushed out along an axis and then
// sent in an arc to its socket. Both cells play their halves of the division meanwhile.
Routine LivingCellView::Divide(Socket target, int playerId, bool originatedCellIdle) {
    WAIT(WaitUntilCreated());
    Interrupt();
    IncrementSortingOrder(_skeleton, DividingRaise);
    const Vec3 center = target->GetCenter();
    PlayRandomSoundFromLibrary("Replication");

    const Handle<LivingCellView> offspring = Originate(target, playerId);
    // The offspring's `OnStart` sets its order and mix time, so its animation must not begin
    // before that.
    WAIT(offspring->WaitUntilCreated());
    WAIT(Seconds(PauseBeforeDivision));
    // An earlier jump may still be in the air. The origin and the heading below have to be taken
    // from where it lands.
    WAIT(_flight);

    const Vec3 origin = GetTransform().Position();
    const Heading heading = GetDirection(origin, center);
    // A cell 2 units wide pushes its offspring 1.3 units along the axis.
    const Vec2 push = heading.Axis() * PushPerWidth * _skeleton->WorldBounds().Size().x;

    // What came before the pause may have gone back to idling during it.
    Interrupt();
    const Animation division =
        PlayAndWaitToken(*_skeleton, fmt::format("divide {} original", heading.Word()));
    const Animation birth = PlayAndWaitToken(offspring->Skeleton(), OffspringAnimation(heading));
    offspring->GetTransform().SetPosition(origin);
    // Shown only now that it has its first animation and lies over this cell. Any earlier it could
    // be seen at the socket it has not reached yet.
    offspring->Skeleton().IsVisible = true;

    const Vec3 pushPoint = ToParentSpace(*offspring, origin + Vec3(push, 0));
    WAIT(AnimationExtensions::Move(*offspring, pushPoint, "move", PushDuration));
    // Unlike the clip before it, this sets world positions, so the centre needs no conversion. It
    // starts from wherever the push has ended.
    WAIT(ArcMoveCellToPoint(offspring, center, BendOfGlide(heading, origin, center), GlideDuration,
                            Ease::EaseOutQuad));
    // The push and the glide take 0.85 s together. A longer birth animation is played to its end
    // before the offspring may idle.
    WAIT(birth.WaitForCompletion());

    if (originatedCellIdle) offspring->StartIdle();
    IdleUnlessReplaced(division);
    // Has to take back the same amount as was added at the start, or the cell would rise with
    // every division.
    DecrementSortingOrder(_skeleton, DividingRaise);
}

Routine LivingCellView::TransformToEnemyCell(Socket attackerSocket, int playerId) {
    return WhileAlive(BeCaptured(attackerSocket, playerId, /*isSecondForm=*/false));
}

Routine LivingCellView::TransformToEnemyCell2(Socket attackerSocket, int playerId) {
    return WhileAlive(BeCaptured(attackerSocket, playerId, /*isSecondForm=*/true));
}

Routine LivingCellView::BeCaptured(Socket attackerSocket, int playerId, bool isSecondForm) {
    if (!isSecondForm) StopCurrentAnimationLoop();
    const Handle<LivingCellView> successor = Originate(attackerSocket, playerId);
    WAIT(successor->WaitUntilCreated());
    // The successor takes over the position in the next step, which must not be a point in the
    // middle of a jump.
    WAIT(_flight);
    // The factory made the successor for the attacker's socket, but it has to appear where the
    // captured cell is.
    successor->GetTransform().SetPosition(GetTransform().Position());
    StopIdle();

    if (isSecondForm) {
        successor->Skeleton().IsVisible = true;
        WAIT(MultipleEnumerators::WhenAllParams(PlayAndWait(*_skeleton, "disappear2"),
                                                PlayAndWait(successor->Skeleton(), "attack2")));
    } else {
        _skeleton->GetRig().DefaultMix = CaptureMix;
        // The successor is still hidden here; each kind of cell shows it at its own moment in
        // `GiveWayTo`.
        WAIT(GiveWayTo(successor->Skeleton()));
    }
    successor->StartIdle();
    Object().Destroy();
}

Routine LivingCellView::AttackCell(const rules::BasicCell& cell, Socket socket, int playerId) {
    // The view is taken from `cell` at once, so the routine keeps no reference to the cell while
    // it waits.
    return WhileAlive(Attack(cell.CellView(), socket, playerId));
}

Routine LivingCellView::Attack(Handle<rules::IOvelinView> victimView, Socket socket, int playerId) {
    // Throws for a view of another class before anything has been raised or moved.
    const Handle<LivingCellView> victim = RequireKin(victimView);
    // Never lowered again, since `AcceptAttack` ends by destroying the victim.
    IncrementSortingOrder(victim->Skeleton());
    // The offspring must not idle yet, because it plays "attack" next.
    WAIT(Divide(socket, playerId, /*originatedCellIdle=*/false));

    // `Divide` has left the new cell in this field. The local copy stays the same even if another
    // division overwrites the field.
    const Handle<LivingCellView> attacker = _originatedCell;
    victim->StopIdle();
    WAIT(MultipleEnumerators::WhenAllParams(PlayAndWait(attacker->Skeleton(), "attack"),
                                            victim->AcceptAttack()));
    attacker->StartIdle();
}

Routine LivingCellView::AcceptAttack() {
    return WhileAlive(Vanish());
}

Routine LivingCellView::Vanish() {
    // A sleeper goes from its sleep loop straight into "disappear".
    if (!_isSleeping) Interrupt();
    WAIT(PlayAndWait(*_skeleton, "disappear"));
    Object().Destroy();
}

Routine LivingCellView::ExplodeByBomb(Handle<rules::IBombCellView> bombCellView) {
    if (!bombCellView) return {};
    // The bomb's position is read now, so the bomb may be gone by the time the cell flies off.
    // Without a bomb nothing happens and the view stays.
    return WhileAlive(BeBlasted(rules::ComponentOf(bombCellView).GetTransform().Position()));
}

Routine LivingCellView::BeBlasted(Vec3 bombPosition) {
    StopIdle();
    WAIT(Seconds(PauseBeforeRaise));
    IncrementSortingOrder(_skeleton, BlastedRaise);
    // The random delay keeps cells hit by the same bomb from all taking off at once.
    WAIT(Seconds(SharedRandom().Range(PausesBeforeBlast.x, PausesBeforeBlast.y)));
    PlaySound("Cell Shock", ShockPitches.x, ShockPitches.y);

    const Vec3 position = GetTransform().Position();
    // Directly away from the bomb, however near it was. With the bomb at (0, 0) and the cell at
    // (3, 4), the direction is (0.6, 0.8) and the target (19.2, 25.6).
    const Vec3 target = position + glm::normalize(position - bombPosition) * BlastDistance;
    const float turn = SharedRandom().Range(-1.0f, 1.0f) < 0 ? -BlastTurn : BlastTurn;
    // A jump still in the air would go on setting the position against the clip below.
    _flight.Stop();
    StartLoop("fly out");
    const RoutineHandle flight = BuildAnimation(*this, BlastDuration)
                                     .AddMoveClip(ToParentSpace(*this, ChangeZ(target, 0)))
                                     .AddScaleClip(Vec3(BlastScale))
                                     .AddRotationClip(RotationAboutZ(turn))
                                     .PlayAsync();
    // On a wide screen it may still be in sight where its flight ends.
    WAIT(Seconds(BlastDuration - FadeDuration));
    // Runs beside the rest of the flight. Only the flight is waited for, and then the object goes.
    StartCoroutine(FadeOut());
    WAIT(flight);
    Object().Destroy();
}

Routine LivingCellView::MoveThroughTeleport(Teleport sourceTeleport, Teleport targetTeleport,
                                            Socket target) {
    return WhileAlive(PassThrough(sourceTeleport, targetTeleport, target));
}

Routine LivingCellView::PassThrough(Teleport sourceTeleport, Teleport targetTeleport,
                                    Socket target) {
    using MultipleEnumerators::WhenAllParams;
    // A cast to a reference throws if the teleport's view is of another class, before anything has
    // begun.
    const Handle entry = dynamic_cast<TeleportSocketView&>(*sourceTeleport);
    const Handle exit = dynamic_cast<TeleportSocketView&>(*targetTeleport);
    const Socket exitSocket = exit->Object().GetComponentInParent<rules::ISocketView>();
    StopCurrentAnimationLoop();

    WAIT(WhenAllParams(
        entry->SpeedUp(),
        AnimationExtensions::Scale(*this, Vec3(0), "TeleportEnterAnimationClip", ShrinkDuration)));
    // From here on a jump still under way would pull the cell back from the exit. The cell has
    // shrunk to nothing, so the leap between the teleports is not seen.
    _flight.Stop();
    GetTransform().SetPosition(ChangeZ(exitSocket->GetCenter(), GetTransform().Position().z));
    WAIT(WhenAllParams(entry->SlowDown(), exit->SpeedUp()));

    Routine growth =
        AnimationExtensions::Scale(*this, Vec3(1), "TeleportExitAnimationClip", GrowDuration);
    // Growing changes only the scale and the jump only the position, so they can overlap. The exit
    // slows down once the cell is full size, and no neighbours tremble.
    WAIT(WhenAllParams(MultipleEnumerators::Then(std::move(growth), exit->SlowDown()),
                       MakeLongMove(target, {})));
}

Handle<LivingCellView> LivingCellView::RequireKin(const Handle<rules::IOvelinView>& view) const {
    const rules::IOvelinView& other = *view;
    // Compares the exact classes behind the references, so even a class derived from this one is
    // refused.
    if (typeid(other) != typeid(*this)) {
        throw InvalidCastError(
            fmt::format("{} is no {}", TypeName(typeid(other)), TypeName(typeid(*this))));
    }
    return Of(view);
}

Handle<LivingCellView> LivingCellView::Originate(const Socket& socket, int playerId) {
    if (!CellViewFactory) throw InvalidOperationError("The cell view has no factory");
    _originatedCell = RequireKin(CellViewFactory->CreateBasicCellView(socket, playerId));
    // `OnStart` reads this flag, so it is cleared right after creation. Whoever asked for the cell
    // decides when it is shown and when it idles.
    _originatedCell->_idleOnStart = false;
    _originatedCell->Skeleton().IsVisible = false;
    return _originatedCell;
}

} // namespace ovelin::cellviews
