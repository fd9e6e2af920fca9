/*
 * Runs the drawing of a world's frame. In the draw phase each running camera goes through
 * `Render`, which calls its listeners, draws its renderers and passes the picture through its
 * filters. A last pass without a camera draws the overlay on the screen. `DrawRenderers` and
 * `Blit` fill the same `_list` and end in `Submit`, so one must be finished with the list before
 * the other begins.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <tuple>

#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

/// The enabled components beside a camera that are a `T`.
template <class T>
std::vector<Handle<T>> RunningBeside(const Camera& camera) {
    // Collected as handles before any is called, so a hook may add or destroy components without
    // upsetting the loop.
    std::vector<Handle<T>> found;
    for (const auto& component : camera.Object().Components()) {
        auto* match = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr;
        if (match) found.emplace_back(match);
    }
    return found;
}

/// One component's failure must not cost the others their picture.
template <class Work>
void LogFailure(const SceneObject& object, Work work) {
    try {
        work();
    } catch (...) {
        LogError("Drawing {} failed: {}", object.Path(), Describe(std::current_exception()));
    }
}

void Notify(const Camera& camera, void (ICameraListener::*hook)()) {
    const SceneObject& object = camera.Object();
    for (const auto& listener : RunningBeside<ICameraListener>(camera)) {
        if (listener) LogFailure(object, [&] { ((*listener).*hook)(); });
    }
}

} // namespace

Graphics& Graphics::Of(World& world) {
    auto* found = world.Find<Graphics>();
    return found ? *found : world.Add<Graphics>(world);
}

Graphics::Graphics(World& world) : _world(world) {}

void Graphics::PreloadSprites(const std::vector<std::string>& names) {
    // Sizes must be fitted to the screen before the sprites are rasterised. Without a device the
    // sprites are just loaded and kept.
    if (_device) _atlas.FitScreen(_world.GetScreen().Size);
    for (const std::string& name : names) _atlas.Keep(_world.GetAssets().Load<Sprite>(name));
    if (_device) _atlas.RasteriseKept();
}

int Graphics::LiveTextures() const {
    return _pool.LiveCount() + (_device ? _device->PictureCount() : 0);
}

void Graphics::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Draw) DrawFrame();
    if (phase == FramePhase::End) _pool.EndFrame();
}

void Graphics::DrawFrame() {
    _drawCalls = 0;
    _isScreenBegun = false;

    // Handles, since a listener may destroy a camera that has yet to render.
    std::vector<Handle<Camera>> cameras(_cameras.begin(), _cameras.end());
    // Cameras of equal depth keep their order in `_cameras`. No listener has run yet, so the
    // handles can be followed without a test.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto& a, const auto& b) { return a->Depth < b->Depth; });
    for (const auto& camera : cameras) {
        // Tested just before its turn, as an earlier camera's listeners may have destroyed or
        // disabled it.
        if (camera && camera->IsRunning()) Render(*camera);
    }
    // Runs even without cameras, so that a visible screen is still cleared.
    DrawRenderers(nullptr, nullptr);
}

void Graphics::Render(Camera& camera, const RendererFilter& only) {
    Notify(camera, &ICameraListener::OnPreRender);
    if (camera.IsDestroyed()) return;

    const SceneObject& object = camera.Object();
    const auto filters = RunningBeside<IImageFilter>(camera);
    const IVec2 size = camera.PixelSize();
    // Holds the target until the end, even if a component replaces the camera's texture meanwhile.
    const auto target = camera.TargetTexture;
    auto picture = filters.empty() ? target : GetTemporary(size);
    // A camera that does not clear to a colour draws over what is there, so the temporary picture
    // must start with the target's contents.
    if (picture != target && camera.Clear != ClearMode::SolidColor) Copy(target.get(), *picture);

    DrawRenderers(&camera, picture.get(), only);
    Notify(camera, &ICameraListener::OnPostRender);

    for (const auto& filter : filters) {
        // Each filter reads the picture before it, and the last one writes to the target. Two
        // filters go from the first temporary to a second, then to the target.
        auto result = &filter == &filters.back() ? target : GetTemporary(size);
        if (filter) LogFailure(object, [&] { filter->OnRenderImage(*picture, result.get()); });
        picture = std::move(result);
    }
}

void Graphics::DrawRenderers(const Camera* camera, RenderTexture* target,
                             const RendererFilter& only) {
    if (!IsDrawn(target)) return;

    using Order = std::tuple<int, float, std::int64_t>;
    std::vector<std::pair<Order, Renderer*>> seen;
    for (Renderer* renderer : _renderers) {
        if (!renderer->IsSeenBy(camera) || (only && !only(*renderer))) continue;
        // Sorts by rising `SortingOrder`, then from far to near, since the depth is negated: depth
        // 5 is drawn before depth 2. The serial settles ties, so that equal renderers do not swap
        // places between frames.
        const Order order(renderer->SortingOrder, -renderer->SortingDepth(), renderer->_serial);
        seen.emplace_back(order, renderer);
    }
    std::stable_sort(seen.begin(), seen.end());

    _atlas.FitScreen(_world.GetScreen().Size);
    _list.Begin(SizeOf(target), camera);
    for (const auto& entry : seen) {
        Renderer& renderer = *entry.second;
        // All three are set for each renderer, since the one before may have changed them.
        _list.SetTransform(renderer.GetTransform().LocalToWorld());
        _list.SetMaterial(renderer.SharedMaterial.get());
        _list.SetClip(std::nullopt);
        // What a renderer added before it failed stays in the list and is drawn.
        LogFailure(renderer.Object(), [&] { renderer.Draw(_list); });
    }

    const bool clears = camera && camera->Clear == ClearMode::SolidColor;
    Submit(target, clears ? std::optional(camera->BackgroundColor) : std::nullopt);
}

void Graphics::Blit(Texture* source, RenderTexture* destination, const Material* material) {
    if (!source || !IsDrawn(destination)) return;
    _list.Begin(SizeOf(destination), nullptr);
    _list.SetMaterial(material);
    _list.AddCover(*source);
    Submit(destination, std::nullopt);
}

void Graphics::Copy(RenderTexture* source, RenderTexture& destination) {
    // A null source means the screen. If nothing has been drawn there this frame, its contents
    // mean nothing, and the copy is black instead.
    if (source) Blit(source, &destination);
    else if (IsDrawn(nullptr) && _isScreenBegun) _device->CopyScreen(destination);
    else if (_device) _device->Clear(&destination, Color::Black());
}

void Graphics::Submit(RenderTexture* target, std::optional<Color> background) {
    // The screen holds anything at all when a frame begins.
    if (!target && !std::exchange(_isScreenBegun, true) && !background) background = Color::Black();
    // The device is used without a test, so callers must have asked `IsDrawn` first. The flag
    // above is set by any drawing to the screen, with or without a background.
    if (background) _device->Clear(target, *background);
    _drawCalls += _device->Draw(target, _list);
}

bool Graphics::IsDrawn(const RenderTexture* target) const {
    // A texture can be drawn into even while the screen is hidden or switched off, but nothing is
    // drawn without a device.
    return _device && (target || (DrawsScreen && _device->IsScreenVisible()));
}

IVec2 Graphics::SizeOf(const RenderTexture* target) const {
    return target ? target->Size() : _world.GetScreen().Size;
}

} // namespace ovelin::engine
