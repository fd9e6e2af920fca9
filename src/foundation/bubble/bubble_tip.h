#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace ovelin::foundation {

class DialogBubble;

/// A point that reaches from a bubble's cloud towards a place on the screen. Its back part, behind
/// the cloud, is its rim; its front part covers the cloud's own rim, so that the two merge.
/// Each part has its pivot at its root and lies along its negative x axis.
class BubbleTip {
public:
    BubbleTip(const DialogBubble& owner, SceneObject& front, SceneObject& back);

    /// From now on it keeps pointing there, however the cloud moves.
    void SetTargetPositionOnScreen(Vec2 screenPoint);
    void Update(float frameTime);
    /// Moves it that share of the way to where it should be now.
    void Lerp(float t);

private:
    /// In the cloud's own space.
    struct TipState {
        Vec2 TargetPosition{0};
        Quat TargetRotation{1, 0, 0, 0};
        Vec3 FrontTipScale{0};
        Vec3 BackTipScale{0};
    };

    struct Part {
        explicit Part(SceneObject& object);
        Vec3 ScaleToReach(float length) const;

        Handle<SceneObject> Object;
        float InitialSize;
        Vec3 InitialScale;
    };

    TipState StateFor(Vec2 screenPoint) const;
    void LerpFromCurrentToTarget(float t);

    const DialogBubble& _owner;
    Part _front;
    Part _back;
    TipState _state;
    std::optional<Vec2> _screenPoint;
};

} // namespace ovelin::foundation
