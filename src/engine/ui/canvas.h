#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/graphic_list.h"
#include "engine/ui/rect_transform.h"

namespace ovelin::engine {

enum class CanvasMode {
    /// Fills the screen, over all cameras. Its place in the world is in pixels.
    Overlay,
    /// Fills the view of its camera, which alone draws it. Without a camera it is an overlay.
    Camera,
    /// Stays where it is put, and is drawn by every camera that sees its layer.
    World,
};

EnumNames NamesOf(CanvasMode mode);

/// Shows the graphics on and below its object, and lets the pointer find them. Disabling it hides
/// them, nested canvases included, while everything below goes on running.
///
/// A canvas below another shares the mode, camera and scale of the topmost one, the root, and is
/// drawn in the order of the tree unless it overrides the sorting.
class Canvas final : public Renderer {
public:
    CanvasMode Mode() const { return Root()._mode; }
    /// These three place the canvas at once.
    void SetMode(CanvasMode mode);
    void SetCamera(Camera* camera);
    /// How far in front of its camera it lies, which decides among equal sorting orders.
    void SetPlaneDistance(float distance);

    /// Null for an overlay. A canvas in the world that was given none is seen through the main one.
    Camera* GetCamera() const;

    /// Makes a nested canvas a renderer of its own, which is drawn by its `SortingOrder`.
    void SetOverridesSorting(bool overridesSorting);
    bool IsSortedByItself() const { return _overridesSorting || IsRoot(); }

    bool IsRoot() const { return ParentCanvas() == nullptr; }
    /// Whether it and all canvases above it are running.
    bool IsShown() const;
    RectTransform& GetRect() const { return RectTransform::Of(Object()); }

    /// Screen points are pixels from the lower left. Both go through `GetCamera`.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

    bool IsSeenBy(const Camera* camera) const override;
    float SortingDepth() const override;
    void Draw(DrawList& list) override;
    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;
    void OnParentChanged() override;
    void OnDestroy() override;

private:
    friend class UserInterface;

    /// Of two canvases, the one with the greater key is drawn later.
    using DrawingKey = std::tuple<bool, float, int, float, std::int64_t>;

    const Canvas& Root() const { return IsRoot() ? *this : ParentCanvas()->Root(); }
    Canvas* ParentCanvas() const;
    DrawingKey DrawingOrder() const;
    void FindGraphicsAt(Vec2 screen, std::vector<Graphic*>& found);
    void FitScreen();

    CanvasMode _mode = CanvasMode::Camera;
    Handle<Camera> _camera;
    float _planeDistance = 5;
    bool _overridesSorting = false;

    bool _fillsScreen = false;
    GraphicList _graphicList{*this};
    mutable Canvas* _parentCanvas = nullptr;
    mutable std::optional<std::uint64_t> _parentVersion;
};

/// Where a screen point lies in the own space of an object on or below a canvas.
/// Throws `InvalidOperationError` for any other object.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screen);

} // namespace ovelin::engine
