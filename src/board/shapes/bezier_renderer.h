#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ovelin::engine {
struct Mesh;
class MeshRenderer;
} // namespace ovelin::engine

namespace ovelin::board {

class BezierCurve;
class BezierLineRenderer;
struct BezierRendererStyle;
struct BezierRendererStyleSheet;

/// Draws the `BezierCurve` of its object as a fill and a border, on two children that exist while
/// it is enabled. It rebuilds them in the frame after the curve or the style has changed.
class BezierRenderer final : public Component {
public:
    static constexpr std::string_view BorderRendererName = "BezierBorder Renderer";
    static constexpr std::string_view FillRendererName = "BezierFill Renderer";

    std::shared_ptr<BezierRendererStyleSheet> StyleSheet;
    int SelectedStyleIndex = 0;

    /// Null without a sheet, or for an index outside it.
    const BezierRendererStyle* GetSelectedStyle() const;

    /// Builds the meshes and tells every `IBezierRendererRebuildListener` of the object.
    /// With `once`, only if something has changed since the last time.
    void Rebuild(bool once);

    /// The fill of an outline, with the uvs that the selected style asks for.
    std::shared_ptr<Mesh> CreateMesh(std::vector<Vec3> vertices) const;
    static Vec2 CircleUv(Vec2 uv);

    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnCreate() override { Rebuild(true); }
    void OnEnable() override { Rebuild(true); }
    void OnFrame() override { Rebuild(true); }
    void OnDisable() override;

private:
    void Initialize();
    SceneObject& PartNamed(std::string_view name);
    void RebuildFillMesh(const BezierRendererStyle& style, std::vector<Vec3> vertices);

    Handle<BezierCurve> _curve;
    Handle<MeshRenderer> _fill;
    Handle<BezierLineRenderer> _border;
    std::uint8_t _version = 0;
    int _renderedStyle = 0;
};

} // namespace ovelin::board
