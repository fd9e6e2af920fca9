/*
 * Relates world units to the pixels of a camera's target and lists the camera with the world's
 * `Graphics` while it is enabled. Sizes and conversions rest on `PixelSize` and `PixelsPerUnit`,
 * so they follow a change of screen or texture at once. `ScreenToWorldPoint` undoes
 * `WorldToScreenMatrix`, and a change to one needs its counterpart in the other.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/error.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

constexpr std::string_view MainTag = "MainCamera";
constexpr int LayerCount = 32;

} // namespace

template <>
struct JsonCodec<Camera::Layers> {
    // Takes a list of layers, or an object whose "Except" lists those to leave out. [0, 2] gives
    // the mask 5; the same list under "Except" gives every bit but those two.
    static void Read(const JsonView& json, Camera::Layers& layers, const JsonContext&) {
        const bool isInverted = json.IsObject();
        LayerMask mask = 0;
        for (const JsonView& layer : (isInverted ? json.At("Except") : json).Items()) {
            mask |= LayerMask{1} << layer.AsInteger(0, LayerCount - 1);
        }
        layers.Mask = isInverted ? ~mask : mask;
    }

    // Writes the plain list even for a mask that was read from "Except".
    static void Write(JsonWriter& writer, const Camera::Layers& layers, const JsonContext&) {
        writer.BeginArray();
        for (int layer = 0; layer < LayerCount; ++layer) {
            if ((layers.Mask >> layer & 1) != 0) writer.Integer(layer);
        }
        writer.EndArray();
    }
};

// Only enabled cameras are in the list. With several tagged ones, the first in it wins; with none,
// the result is null.
Camera* Camera::Main(World& world) {
    for (Camera* camera : Graphics::Of(world)._cameras) {
        if (camera->Object().Tag == MainTag) return camera;
    }
    return nullptr;
}

void Camera::Render(const RendererFilter& only) {
    Graphics::Of(GetWorld()).Render(*this, only);
}

IVec2 Camera::PixelSize() const {
    return TargetTexture ? TargetTexture->Size() : GetWorld().GetScreen().Size;
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

float Camera::PixelsPerUnit() const {
    // `OrthographicSize` is half the visible height: 5 on a screen 720 pixels high gives 720 / 10
    // = 72 pixels a unit.
    return static_cast<float>(PixelSize().y) / (2 * OrthographicSize);
}

Mat4 Camera::WorldToScreenMatrix() const {
    const Transform& place = GetTransform();
    const Mat4 centred = glm::translate(Mat4(1), Vec3(Vec2(PixelSize()) / 2.0f, 0));
    const Mat4 scaled = glm::scale(centred, Vec3(PixelsPerUnit()));
    const Mat4 turned = scaled * glm::mat4_cast(glm::conjugate(place.Rotation()));
    // The steps act on a point in reverse: move by the camera's position, turn back, scale, then
    // shift to the centre. With an unturned camera at the origin and size 5 on 1280 by 720, (1, 0,
    // 0) lands on (712, 360).
    return glm::translate(turned, -place.Position());
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenMatrix() * Vec4(world, 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Vec2 fromCentre = (screen - Vec2(PixelSize()) / 2.0f) / PixelsPerUnit();
    // The point lies in the camera's own plane, at its depth: (712, 360) leads back to (1, 0, 0)
    // in the same example.
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(fromCentre, 0);
}

void Camera::Fields(FieldList& fields) {
    fields.Add("OrthographicSize", OrthographicSize).Add("Depth", Depth);
    fields.Add("Clear", Clear).Add("BackgroundColor", BackgroundColor);
    fields.Add("CullingMask", _layers);
}

void Camera::Validate() const {
    // `PixelsPerUnit` divides by it, and a negative size would mirror the picture.
    if (OrthographicSize <= 0) throw DataError("OrthographicSize must be above 0");
}

void Camera::OnEnable() {
    Graphics::Of(GetWorld())._cameras.push_back(this);
}

void Camera::OnDisable() {
    // Undoes `OnEnable`, so the list keeps no pointer to a disabled camera.
    std::erase(Graphics::Of(GetWorld())._cameras, this);
}

} // namespace ovelin::engine
