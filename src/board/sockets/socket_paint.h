#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace ovelin::board {

class BezierCurve;
class BezierPredefinedSpriteSpawner;

/// The drops of paint round a target socket. They swell into splashes, and shimmer, while the right
/// player holds it. A `SocketView` adds it to its own object at its first paint operation.
class SocketPaint final : public Component {
public:
    /// The curve must have a segment.
    explicit SocketPaint(BezierCurve& curve);

    /// Shows the drops in a colour; does nothing while they are shown.
    void Show(Color color);
    void Hide();

    /// Only the paint of a target swells.
    void Occupy(bool isTarget);
    void Vacate();

protected:
    void OnCreate() override;

private:
    RoutineHandle Play(Routine routine);
    void PlayFrames(int first, int last);
    Routine Frames(int first, int last);
    Routine Glow();
    Routine GlowSpot(Handle<SceneObject> sprite);

    Handle<BezierCurve> _curve;
    Handle<BezierPredefinedSpriteSpawner> _spawner;
    RoutineHandle _frames;
    RoutineHandle _glow;
    bool _isPainted = false;
    bool _wasShown = false;
};

} // namespace ovelin::board
