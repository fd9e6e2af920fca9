#pragma once

#include "engine/assets/json_codecs.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ovelin::board {

class BezierCurve;

/// An anchor of a `BezierCurve`, at the position of its object. Its handles are offsets in that
/// object's own space; a zero offset means no handle. Moving the object changes the curve.
class BezierPoint final : public Component {
public:
    enum class HandleStyle {
        /// Setting one handle puts the other opposite it.
        Connected = 0,
        Broken = 1,
        /// Becomes `Broken` when a handle is set.
        None = 2,
    };

    HandleStyle Style = HandleStyle::Connected;

    BezierCurve* Curve() const { return _curve.Get(); }
    /// Leaves its former curve and becomes the last anchor of this one.
    void SetCurve(BezierCurve& curve);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);

    /// The handle towards the previous anchor.
    Vec3 Handle1() const { return _handle1; }
    void SetHandle1(Vec3 offset) { SetHandle(_handle1, _handle2, offset); }
    /// The handle towards the next anchor.
    Vec3 Handle2() const { return _handle2; }
    void SetHandle2(Vec3 offset) { SetHandle(_handle2, _handle1, offset); }

    /// The tips of the handles in the world.
    Vec3 GlobalHandle1() const;
    void SetGlobalHandle1(Vec3 position);
    Vec3 GlobalHandle2() const;
    void SetGlobalHandle2(Vec3 position);

    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    friend class BezierCurve;

    void SetHandle(Vec3& handle, Vec3& opposite, Vec3 offset);
    void MarkCurveDirty() const;

    Handle<BezierCurve> _curve;
    Vec3 _handle1{0};
    Vec3 _handle2{0};
    Vec3 _lastPosition{0};
};

inline EnumNames NamesOf(BezierPoint::HandleStyle) {
    using enum BezierPoint::HandleStyle;
    return {{Connected, "Connected"}, {Broken, "Broken"}, {None, "None"}};
}

} // namespace ovelin::board
