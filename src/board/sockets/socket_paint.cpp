#include "board/sockets/socket_paint.h"

#include "board/sprites/bezier_predefined_sprite_spawner.h"
#include "engine/scene/world.h"
#include "foundation/tweens/tween.h"

namespace ovelin::board {
namespace {

using namespace foundation;

constexpr int BareFrame = 0;
constexpr int PaintedFrame = 6;
constexpr float FrameSeconds = 0.033333f;

constexpr int GlowingSprites = 5;
constexpr float GlowSeconds = 0.75f;
/// A glowing sprite grows or shrinks by a share of its size between these.
constexpr float LeastGlow = 0.1f;
constexpr float MostGlow = 0.3f;

/// Over a highlight's border, so that a target still shows while a move is being chosen.
constexpr int DropOrder = 2;

/// The style gives its places as shares of the outline, so the ring closes on a socket of any size.
std::shared_ptr<BezierPredefinedSpriteSpawnerStyle> StyleAround(const BezierCurve& curve) {
    using Style = BezierPredefinedSpriteSpawnerStyle;
    const std::vector<InterpolatedBezierPoint> outline = curve.GetShapePoints();
    float length = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        length += glm::distance(outline[i].Point, outline[(i + 1) % outline.size()].Point);

    Assets& assets = curve.GetWorld().GetAssets();
    auto style = std::make_shared<Style>(*assets.Load<Style>("PredefinedPaint"));
    style->DistanceMultiplier *= length;
    return style;
}

} // namespace

SocketPaint::SocketPaint(BezierCurve& curve) : _curve(curve) {}

void SocketPaint::Show(Color color) {
    if (_spawner->IsEnabled()) return;
    _spawner->SetEnabled(true);
    _spawner->SetColor(color.WithAlpha(1));
    _wasShown = true;
    if (_glow.IsDone()) _glow = Play(Glow());
}

void SocketPaint::Hide() {
    _spawner->SetEnabled(false);
}

void SocketPaint::Occupy(bool isTarget) {
    if (std::exchange(_isPainted, true) || !isTarget) return;
    PlayFrames(_wasShown ? BareFrame + 1 : PaintedFrame, PaintedFrame);
}

void SocketPaint::Vacate() {
    if (std::exchange(_isPainted, false)) PlayFrames(PaintedFrame - 1, BareFrame);
}

void SocketPaint::OnCreate() {
    _spawner = Object().AddComponent<BezierPredefinedSpriteSpawner>();
    _spawner->Style = StyleAround(*_curve);
    _spawner->Curve = _curve;
    _spawner->SetEnabled(false);
    _spawner->Start();
    for (const auto& drop : _spawner->Renderers()) drop->SortingOrder = DropOrder;

    // The paint would not follow a change of shape, so none is looked for any more.
    _curve->SetEnabled(false);
    for (const auto& point : _curve->Points()) point->SetEnabled(false);
}

/// A hole may be marked as a target too, and nothing runs on it.
RoutineHandle SocketPaint::Play(Routine routine) {
    return Object().IsActive() ? StartCoroutine(std::move(routine)) : RoutineHandle();
}

void SocketPaint::PlayFrames(int first, int last) {
    _frames.Stop();
    _frames = Play(Frames(first, last));
}

Routine SocketPaint::Frames(int first, int last) {
    for (int frame = first; frame != last; frame += frame < last ? 1 : -1) {
        _spawner->SwapSprite(frame);
        WAIT(Seconds(FrameSeconds));
    }
    _spawner->SwapSprite(last);
}

Routine SocketPaint::Glow() {
    while (true) {
        const int count = static_cast<int>(_spawner->Renderers().size());
        if (!_isPainted || count < GlowingSprites) {
            WAIT(NextFrame());
            continue;
        }
        const int first = SharedRandom().Next(count - GlowingSprites);
        std::vector<RoutineHandle> spots;
        for (int i = first; i < first + GlowingSprites; ++i)
            spots.push_back(StartCoroutine(GlowSpot(_spawner->Renderers()[i]->Object())));
        for (const RoutineHandle& spot : spots) WAIT(spot);
    }
}

Routine SocketPaint::GlowSpot(Handle<SceneObject> sprite) {
    const Vec3 scale = sprite->GetTransform().LocalScale();
    const bool shrinks = SharedRandom().Next(2) == 1;
    const float change = SharedRandom().Range(LeastGlow, MostGlow);
    const auto resize = [sprite, scale](float factor) {
        if (sprite) sprite->GetTransform().SetLocalScale(scale * factor);
    };
    WAIT(Tween::F::Ease(GlowSeconds, 1, shrinks ? 1 - change : 1 + change, Ease::Linear, resize)
             .BothWays());
}

} // namespace ovelin::board
