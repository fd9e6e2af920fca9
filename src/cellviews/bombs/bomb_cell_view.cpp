/*
 * Drives a time bomb's rig, lightning and sounds from its start to its blast. `OnCreate` fetches
 * the rig and the idle that the later steps use. `OnStart` then either begins the waiting itself
 * or, if `Appear` has set `_startWithDisabledRenderer`, hides the rig and leaves that to
 * `PlayAppearance`. `Explode` runs on fixed times, and destroys the object at its end.
 */
#include "cellviews/bombs/bomb_cell_view.h"

#include <utility>

#include <fmt/core.h>

#include "board/camera/match_camera.h"
#include "cellviews/animation/skeletal_animation_extensions.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace ovelin::cellviews {
namespace {

using namespace SkeletalAnimationExtensions;

constexpr int CounterTrack = 1;
constexpr int ExplodingOrder = 20;
constexpr float LowestPitch = 1;
constexpr float HighestPitch = 1.2f;

constexpr float HumFadeDuration = 0.2f;
constexpr float ChargeDuration = 0.35f;
constexpr float StrikeDuration = 0.65f;
constexpr float AftermathDuration = 0.35f;
constexpr Vec2 StrikingSparkWidth{0.2f, 0.3f};

} // namespace

void BombCellView::Fields(FieldList& fields) {
    fields.Add("StaticLightning", StaticLightning).Add("DynamicLightning", DynamicLightning);
}

void BombCellView::Validate() const {
    if (!StaticLightning || !DynamicLightning) {
        throw DataError(R"(a bomb needs a "StaticLightning" and a "DynamicLightning")");
    }
}

void BombCellView::CheckParts() const {
    NeedComponent<RigRenderer>();
}

void BombCellView::OnCreate() {
    _skeleton = Object().RequireComponent<RigRenderer>();
    _idle = std::make_shared<Idle>(*_skeleton, Object());
}

void BombCellView::OnStart() {
    _isStarted = true;
    const auto* matchCamera = GetWorld().GetScenes().FindComponent<board::MatchCamera>();
    // Leaves before the idle, the hum and the first count; `PlayAppearance` brings all three
    // later.
    if (!matchCamera) return;

    StaticLightning->ViewCamera = DynamicLightning->ViewCamera = matchCamera->GetCamera();
    SetSortingOrder(_skeleton, RestingOrder);
    if (_startWithDisabledRenderer) {
        _skeleton->IsVisible = false;
        return;
    }
    BeginWaiting();
    Tick(Lifetime);
}

void BombCellView::OnDisable() {
    if (_loop) _loop->StopLoop();
}

void BombCellView::BeginWaiting() {
    StaticLightning->SetEnabled(true);
    _idle->Start();
    TryStartSoundLoop();
}

void BombCellView::TryStartSoundLoop() {
    if (Sounds) _loop = Sounds->PlayLoop("Bomb Loop");
}

void BombCellView::Tick(int currentLevel) {
    // Tested before anything is stored: 5 plays "counter 5", while 6 or -1 throws and leaves
    // `Lifetime` as it was.
    if (currentLevel < 0 || currentLevel > LargestCount) {
        throw InvalidOperationError(fmt::format("Max ticks for bomb == {}", LargestCount));
    }
    Lifetime = currentLevel;
    _skeleton->GetRig().Play(CounterTrack, fmt::format("counter {}", currentLevel));
}

Routine BombCellView::Appear() {
    return WhileAlive(PlayAppearance());
}

Routine BombCellView::PlayAppearance() {
    // `OnStart` reads this flag, so it must be set before the wait below. Set later, the bomb
    // would already stand there idling when "appear" plays.
    _startWithDisabledRenderer = true;
    while (!_isStarted) WAIT(NextFrame());

    // `OnStart` skipped the count on this path, so it is set here, before the rig becomes visible.
    Tick(Lifetime);
    PlaySound("Bomb Appear");
    _skeleton->IsVisible = true;
    WAIT(PlayAndWait(*_skeleton, "appear"));
    BeginWaiting();
}

// Not through `WhileAlive`: the rules step the victims' routines at each of these waits.
Routine BombCellView::Explode(std::vector<Handle<SceneObject>> targets) {
    // The same test follows the waits below, because the view can be destroyed during them and its
    // members must not be used after that.
    if (IsDestroyed()) co_return;
    SetSortingOrder(_skeleton, ExplodingOrder);
    if (_loop) StartCoroutine(_loop->FadeAndStop(HumFadeDuration));
    _idle->Stop();
    // Not waited for: the animation runs beside the timed stages, which take 0.35 + 0.65 + 0.35 =
    // 1.35 seconds.
    PlayAndWaitToken(*_skeleton, "fly out");
    PlaySound("Bomb Shock");
    WAIT(Seconds(ChargeDuration));
    if (IsDestroyed()) co_return;

    StaticLightning->TrunkWidth = StrikingSparkWidth;
    // A lone target makes a path of one point, so the bomb itself becomes the second end. Two or
    // more targets are used as they come.
    if (targets.size() == 1) targets.emplace_back(Object());
    DynamicLightning->Path = std::move(targets);
    DynamicLightning->SetEnabled(true);
    WAIT(Seconds(StrikeDuration));
    if (IsDestroyed()) co_return;

    StaticLightning->SetEnabled(false);
    DynamicLightning->SetEnabled(false);
    WAIT(Seconds(AftermathDuration));
    if (!IsDestroyed()) Object().Destroy();
}

Routine BombCellView::ExplodeByBomb(Handle<rules::IBombCellView> /*bombCellView*/) {
    // There is no wait in this method, so it is no coroutine, and the error comes at the call and
    // not at a first step.
    throw InvalidOperationError("A bomb's view does not support being blasted");
}

void BombCellView::PlaySound(const char* clipName) const {
    if (Sounds) Sounds->Play(clipName, SharedRandom().Range(LowestPitch, HighestPitch));
}

} // namespace ovelin::cellviews
