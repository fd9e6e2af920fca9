/*
 * Holds an anchor's handles and marks its curve dirty when they or its position change. A new
 * handle is reported at once, but a move is found by comparison in OnFrame, so cached lengths can
 * be stale until then.
 */
#include "board/curves/bezier_point.h"

#include "board/curves/bezier_curve.h"
#include "board/curves/bezier_math.h"
#include "engine/scene/scene_object.h"

namespace ovelin::board {

void BezierPoint::SetCurve(BezierCurve& curve) {
    // Leaving first means that setting the same curve again moves the point to the end instead of
    // listing it twice.
    if (_curve) _curve->RemovePoint(*this);
    _curve = curve;
    curve.AddPoint(*this);
}

Vec3 BezierPoint::Position() const {
    return GetTransform().Position();
}

void BezierPoint::SetPosition(Vec3 position) {
    GetTransform().SetPosition(position);
}

Vec3 BezierPoint::LocalPosition() const {
    return GetTransform().LocalPosition();
}

void BezierPoint::SetLocalPosition(Vec3 position) {
    GetTransform().SetLocalPosition(position);
}

Vec3 BezierPoint::GlobalHandle1() const {
    return GetTransform().PointToWorld(_handle1);
}

void BezierPoint::SetGlobalHandle1(Vec3 position) {
    SetHandle1(GetTransform().PointToLocal(position));
}

Vec3 BezierPoint::GlobalHandle2() const {
    return GetTransform().PointToWorld(_handle2);
}

void BezierPoint::SetGlobalHandle2(Vec3 position) {
    SetHandle2(GetTransform().PointToLocal(position));
}

void BezierPoint::Fields(FieldList& fields) {
    fields.Add("Style", Style).Add("Handle1", _handle1).Add("Handle2", _handle2);
}

void BezierPoint::OnCreate() {
    _lastPosition = Position();
}

void BezierPoint::OnFrame() {
    // Compares with the last reported position, not the last frame's, so a slow drift still adds
    // up to a change.
    if (IsNear(Position(), _lastPosition)) return;
    _lastPosition = Position();
    MarkCurveDirty();
}

void BezierPoint::SetHandle(Vec3& handle, Vec3& opposite, Vec3 offset) {
    // An unchanged offset also leaves the style alone.
    if (IsNear(handle, offset)) return;
    handle = offset;
    if (Style == HandleStyle::Connected) opposite = -offset;
    else Style = HandleStyle::Broken;
    MarkCurveDirty();
}

void BezierPoint::MarkCurveDirty() const {
    if (_curve) _curve->SetDirty();
}

} // namespace ovelin::board
