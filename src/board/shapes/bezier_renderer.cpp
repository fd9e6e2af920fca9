/*
 * Keeps a fill mesh and a border in step with a curve and the selected style. `Rebuild` is the one
 * way in: it creates the two child objects when they are missing, samples the curve, builds
 * whichever parts the style has a material for, and passes the outline to the listeners. The
 * create, enable and frame events all call it, and a stored curve version and style index let it
 * return early when both are unchanged.
 */
#include "board/shapes/bezier_renderer.h"

#include "board/curves/bezier_math.h"
#include "board/curves/shift_array.h"
#include "board/shapes/bezier_line_renderer.h"
#include "board/shapes/bezier_renderer_rebuild_listener.h"
#include "board/shapes/bezier_renderer_style.h"
#include "board/shapes/mesh_generator.h"
#include "board/shapes/triangulator.h"
#include "engine/core/error.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/world.h"

namespace ovelin::board {
namespace {

constexpr int PointsPerSegment = 15;
/// Just behind the border.
constexpr float FillDepth = 0.01f;

} // namespace

const BezierRendererStyle* BezierRenderer::GetSelectedStyle() const {
    // The signed size lets a negative index be compared correctly. With three styles, 0 to 2 are
    // valid and 3 gives null. The result points into the sheet, so it must not be kept across a
    // change to the list.
    if (!StyleSheet || SelectedStyleIndex < 0 ||
        SelectedStyleIndex >= std::ssize(StyleSheet->Styles))
        return nullptr;
    return &StyleSheet->Styles[SelectedStyleIndex];
}

void BezierRenderer::Rebuild(bool once) {
    // Missing parts force a full build whatever `once` says. `_curve` is set by `Initialize` as
    // well, so it may be read only once the parts exist.
    if (!_fill || !_border) Initialize();
    else if (once && _version == _curve->Version() && _renderedStyle == SelectedStyleIndex) return;

    const BezierRendererStyle* style = GetSelectedStyle();
    std::vector<InterpolatedBezierPoint> shape = _curve->GetShapePoints(PointsPerSegment);
    if (style && style->FixUvsToCenter) {
        const float bottom = _curve->FindMiddleT() * static_cast<float>(shape.size());
        // Turns the list so that the sample at `bottom` comes first. With 60 points and a middle
        // of 0.25, `bottom` is 15 and the shift 45, so element 15 moves to (15 + 45) % 60 = 0. The
        // fill, the border and the listeners all get this order.
        ShiftArray(shape, shape.size() - static_cast<std::size_t>(bottom));
    }
    std::vector<Vec3> vertices;
    for (const InterpolatedBezierPoint& sample : shape) vertices.push_back(sample.Point);

    // The fill takes its own copy of the vertices, as the listeners still need them below.
    if (style && style->FillMaterial) RebuildFillMesh(*style, vertices);
    else _fill->SetEnabled(false);
    if (style && style->BorderMaterial) _border->Rebuild(*style, shape);
    else _border->SetEnabled(false);

    // Recorded before the listeners run, so a curve that one of them changes is rebuilt in a later
    // frame.
    _version = _curve->Version();
    _renderedStyle = SelectedStyleIndex;
    for (auto* listener : Object().GetComponents<IBezierRendererRebuildListener>())
        listener->OnRebuilded(vertices, *_fill);
}

std::shared_ptr<Mesh> BezierRenderer::CreateMesh(std::vector<Vec3> vertices) const {
    auto mesh = std::make_shared<Mesh>();
    // Must come before the move on the next line, which takes the outline away from `vertices`.
    mesh->Triangles = Triangulator(vertices).Triangulate();
    mesh->Vertices = std::move(vertices);
    if (const BezierRendererStyle* style = GetSelectedStyle(); style && style->CircleUvs) {
        // The uvs are worked out from the mesh, so its vertices must already be in place.
        mesh->Uvs = MeshGenerator::GenerateUvsNormalized(*mesh);
        for (Vec2& uv : mesh->Uvs) uv = CircleUv(uv);
    } else {
        mesh->Uvs = MeshGenerator::GenerateUvs(*mesh);
    }
    mesh->RecalculateNormals();
    return mesh;
}

Vec2 BezierRenderer::CircleUv(Vec2 uv) {
    // Keeps the direction and drops the length: (0.3, 0.4) becomes (0.6, 0.8).
    return DirectionOf({uv, 0});
}

void BezierRenderer::Fields(FieldList& fields) {
    fields.Add("StyleSheet", StyleSheet).Add("SelectedStyleIndex", SelectedStyleIndex);
}

void BezierRenderer::Validate() const {
    if (!Object().GetComponent<BezierCurve>()) throw DataError("the object has no BezierCurve");
}

void BezierRenderer::OnDisable() {
    // Either part may be missing if no build has taken place. The next `Rebuild` creates both
    // again.
    if (_fill) _fill->Object().DestroyNow();
    if (_border) _border->Object().DestroyNow();
}

void BezierRenderer::Initialize() {
    _curve = Object().RequireComponent<BezierCurve>();
    SceneObject& fill = PartNamed(FillRendererName);
    // `RebuildFillMesh` requires this filter and does not add it.
    fill.GetOrAddComponent<MeshFilter>();
    _fill = fill.GetOrAddComponent<MeshRenderer>();
    _border = PartNamed(BorderRendererName).GetOrAddComponent<BezierLineRenderer>();
}

SceneObject& BezierRenderer::PartNamed(std::string_view name) {
    SceneObject* part = Object().Find(name);
    if (!part) return GetWorld().GetScenes().CreateObject(std::string(name), &Object());
    // A part that is found again may have been moved, so it is put back onto the shape.
    part->GetTransform().SetLocalPosition(Vec3(0));
    part->GetTransform().SetLocalRotation(RotationAboutZ(0));
    return *part;
}

void BezierRenderer::RebuildFillMesh(const BezierRendererStyle& style, std::vector<Vec3> vertices) {
    _fill->Object().RequireComponent<MeshFilter>().SharedMesh = CreateMesh(std::move(vertices));
    _fill->SharedMaterial = style.FillMaterial;
    // A feathered edge would show from under the border.
    _fill->SmoothEdges = !style.BorderMaterial;
    // An earlier style without a fill material may have switched it off.
    _fill->SetEnabled(true);
    _fill->GetTransform().SetLocalPosition({0, 0, FillDepth});
}

} // namespace ovelin::board
