/*
 * Places a canvas so that it fills the screen or its camera's view, and settles which camera draws
 * it, in what order, and which graphics lie under a screen point. A nested canvas takes its camera
 * from the root and leaves its placement alone. Changes of mode, camera, plane distance or parent
 * all end in `FitScreen`, which sizes and scales root canvases that are not in the world. Drawing
 * and picking share one graphic list, and picking first takes the screen point into the world
 * through the same camera.
 */
#include "engine/ui/canvas.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/user_interface.h"

namespace ovelin::engine {

EnumNames NamesOf(CanvasMode /*mode*/) {
    return {{CanvasMode::Overlay, "Overlay"},
            {CanvasMode::Camera, "Camera"},
            {CanvasMode::World, "World"}};
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitScreen();
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
    FitScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    FitScreen();
}

Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    if (root._mode == CanvasMode::Overlay) return nullptr;
    if (root._mode == CanvasMode::World && !root._camera) return Camera::Main(GetWorld());
    return root._camera.Get();
}

void Canvas::SetOverridesSorting(bool overridesSorting) {
    _overridesSorting = overridesSorting;
    // The canvases above either gather this one's graphics or leave them to it, and setting the
    // flag does not touch the hierarchy version by which their lists are kept. Each list up to the
    // root is therefore dropped by hand.
    for (Canvas* canvas = this; canvas; canvas = canvas->ParentCanvas()) {
        canvas->_graphicList.Invalidate();
    }
}

bool Canvas::IsShown() const {
    return IsRunning() && (IsRoot() || ParentCanvas()->IsShown());
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const {
    const Camera* camera = GetCamera();
    // Without a camera the canvas lies in pixels already, so x and y pass straight through.
    return camera ? camera->WorldToScreenPoint(world) : Vec2(world);
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screen) const {
    const Camera* camera = GetCamera();
    return {camera ? Vec2(camera->ScreenToWorldPoint(screen)) : screen,
            GetTransform().Position().z};
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    if (!IsSortedByItself() || !IsShown()) return false;
    // The qualified call goes past this override. A virtual one would call itself without end on a
    // root canvas.
    if (Mode() == CanvasMode::World) return Root().Renderer::IsSeenBy(camera);
    return camera == GetCamera();
}

float Canvas::SortingDepth() const {
    return Root().Renderer::SortingDepth();
}

void Canvas::Draw(DrawList& list) {
    _graphicList.Draw(list);
}

void Canvas::Fields(FieldList& fields) {
    fields.Add("Mode", _mode)
        .Add("Camera", _camera)
        .Add("PlaneDistance", _planeDistance)
        .Add("SortingOrder", SortingOrder)
        .Add("OverridesSorting", _overridesSorting);
}

void Canvas::OnCreate() {
    UserInterface::Of(GetWorld())._canvases.push_back(this);
    GetRect();
    FitScreen();
}

void Canvas::OnParentChanged() {
    FitScreen();
}

void Canvas::OnDestroy() {
    std::erase(UserInterface::Of(GetWorld())._canvases, this);
}

Canvas* Canvas::ParentCanvas() const {
    const std::uint64_t version = GetWorld().HierarchyVersion();
    // The parent, even a null one, is looked up again only after the hierarchy has changed. The
    // empty optional differs from any version, so the first call always looks.
    if (std::exchange(_parentVersion, version) != version) {
        const SceneObject* parent = Object().Parent();
        _parentCanvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    }
    return _parentCanvas;
}

Canvas::DrawingKey Canvas::DrawingOrder() const {
    const Camera* camera = GetCamera();
    // Tuples compare from left to right. Canvases without a camera come last and so on top; then
    // the camera's depth, the sorting order and the smaller sorting depth decide, and the serial
    // number settles ties.
    return {camera == nullptr, camera ? camera->Depth : 0, SortingOrder, -SortingDepth(), Serial()};
}

void Canvas::FindGraphicsAt(Vec2 screen, std::vector<Graphic*>& found) {
    const Camera* camera = GetCamera();
    if (camera && !camera->IsRunning()) return;
    if (IsSeenBy(camera)) _graphicList.FindAt(ScreenToWorldPoint(screen), found);
}

void Canvas::FitScreen() {
    Transform& place = GetTransform();
    // The previous value tells a canvas that has just stopped filling the screen from one that
    // never did, whose placement must be left as it is.
    const bool filledScreen = std::exchange(_fillsScreen, IsRoot() && _mode != CanvasMode::World);
    if (filledScreen && !IsRoot()) {
        // It was made as a root and then put below another canvas, whose scale it must not repeat.
        place.SetLocalPosition(Vec3(0));
        place.SetLocalScale(Vec3(1));
        GetRect().SetAnchors(Anchors::Fill());
        GetRect().SetAnchoredPosition(Vec2(0));
        GetRect().SetSize(RectTransform::Of(*Object().Parent()).Size());
    }
    if (!_fillsScreen) return;

    const Camera* camera = GetCamera();
    // At least one pixel each way, so that an empty screen or view cannot make the size or the
    // scaler's ratio zero.
    const Vec2 pixels = glm::max(camera ? camera->PixelSize() : GetWorld().GetScreen().Size, 1);
    const auto* scaler = Object().GetComponent<CanvasScaler>();
    const float pixelsPerUnit = scaler ? scaler->PixelsPerUnit(pixels) : 1;

    RectTransform& rect = GetRect();
    // With the pivot in the middle, the position set below is the centre of the screen or view.
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(pixels / pixelsPerUnit);
    // On a 2048 by 1536 screen with 2 pixels to a unit, the rectangle is 1024 by 768. An overlay
    // gets scale 2 and position (1024, 768); a camera with 100 pixels to a world unit gives scale
    // 0.02.
    place.SetWorldScale(Vec3(camera ? pixelsPerUnit / camera->PixelsPerUnit() : pixelsPerUnit));
    place.SetPosition(camera ? camera->GetTransform().Position() + Vec3(0, 0, _planeDistance)
                             : Vec3(pixels / 2.0f, 0));
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screen) {
    const auto* canvas = object.GetComponentInParent<Canvas>();
    if (!canvas) throw InvalidOperationError(fmt::format("\"{}\" is on no canvas", object.Path()));
    return Vec2(object.GetTransform().PointToLocal(canvas->ScreenToWorldPoint(screen)));
}

} // namespace ovelin::engine
