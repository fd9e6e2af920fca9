/*
 * Links a socket to its neighbours and draws its states: a fill, border and icon as highlight,
 * paint on targets, and an outline that pulses on defeat. The neighbour ids go through `Fields`,
 * are checked by `Validate` and become handles in `OnCreate`, which looks them up among the views
 * below the same top object. Lines and paint are made on first use and then hidden and shown
 * again, while an icon is made anew for each highlight. Materials belong to systems of the world,
 * so a change to one shows on every socket that uses it.
 */
#include "board/sockets/socket_view.h"

#include <map>

#include "board/curves/bezier_curve.h"
#include "board/curves/bezier_math.h"
#include "board/editors/socket_editors.h"
#include "board/sockets/material_cache.h"
#include "board/sockets/socket_icon.h"
#include "board/sockets/socket_paint.h"
#include "board/sprites/bezier_sprite_spawner.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/meshes/line_renderer.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/world.h"
#include "foundation/helpers/layer.h"
#include "foundation/helpers/tags.h"
#include "foundation/tweens/tween.h"

namespace ovelin::board {
namespace {

using namespace foundation;

constexpr float FillAlpha = 0.2f;
constexpr float BorderAlpha = 0.85f;
constexpr float LineWidth = 0.15f;
constexpr int LineOrder = 1;
constexpr Vec3 IconPosition{0, 0, -1};

constexpr float DefeatScrollSeconds = 2.3f;
constexpr float DefeatScrollLaps = 2;
constexpr float DefeatSwellSeconds = 1.25f;
constexpr float DefeatSwell = 1.35f;

MaterialCache<HighlighParameters> CacheOf(std::string name, float alpha) {
    return {std::move(name), [alpha](const HighlighParameters& highlight, Material& material) {
                material.SetMainColor(highlight.Color.WithAlpha(alpha));
            }};
}

/// The materials that all sockets with the same highlight share.
struct HighlightMaterials final : ISystem {
    MaterialCache<HighlighParameters> Fills = CacheOf("SocketMaterial", FillAlpha);
    MaterialCache<HighlighParameters> Borders = CacheOf("SocketBorderMaterial", BorderAlpha);
};

/// Loaded with the first board and then kept, so that its picture is never decoded during play.
struct DefeatMaterial final : ISystem {
    std::shared_ptr<Material> Value =
        World::Current().GetAssets().Load<Material>("LooseLineMaterial");
};

/// The views below the same top object as `member`, by their ids.
std::multimap<int, SocketView*> BoardOf(SceneObject& member) {
    // Climbs to the object without a parent, so a search from any socket covers the whole board,
    // inactive objects included. The multimap keeps views with equal ids side by side, which lets
    // `Validate` count them.
    if (member.Parent()) return BoardOf(*member.Parent());
    std::multimap<int, SocketView*> views;
    for (auto* view : member.GetComponentsInChildren<SocketView>(Inactive::Include))
        views.emplace(view->SocketId, view);
    return views;
}

} // namespace

Vec3 SocketView::Center() const {
    return GetTransform().Position();
}

std::vector<Vec3> SocketView::TranslatedPoints() const {
    std::vector<Vec3> points;
    // A w of 0 keeps the translation out of the product: for an object at (5, 0, 0) with scale 2,
    // the point (1, 0, 0) becomes (2, 0, 0) and not (7, 0, 0). `ShowLine` adds the centre itself.
    for (const Vec3& point : AnchorPoints)
        points.emplace_back(GetTransform().LocalToWorld() * Vec4(point, 0));
    return points;
}

bool SocketView::IsHole() const {
    return Object().GetComponent<SocketHole>() != nullptr;
}

std::vector<SocketView*> SocketView::GetNearbySockets() const {
    std::vector<SocketView*> views;
    for (const auto& view : _nearbySockets) {
        if (view && !view->IsHole()) views.push_back(view.Get());
    }
    return views;
}

// Ids and handles are replaced together, because `Fields` lists only the ids and
// `GetNearbySockets` reads only the handles. The views must not be null.
void SocketView::SetNearbySocketRange(std::span<SocketView* const> views) {
    _nearbySockets.assign(views.begin(), views.end());
    _nearbyIds.clear();
    for (const SocketView* view : views) _nearbyIds.push_back(view->SocketId);
}

void SocketView::HighlighTo(const HighlighParameters& parameters) {
    // Comes first, or a part that the new parameters leave out, such as the border, would stay
    // from the highlight before.
    ResetHighlighting();

    Assets& assets = GetWorld().GetAssets();
    auto& materials = GetWorld().GetOrAdd<HighlightMaterials>();
    if (parameters.DrawBorder)
        ShowLine(_highlightLine).SharedMaterial = materials.Borders.Get(assets, parameters);
    if (parameters.IconPrefab) ShowIcon(*parameters.IconPrefab);
    if (parameters.Fill) {
        auto& fill = Object().RequireComponent<MeshRenderer>();
        fill.SharedMaterial = materials.Fills.Get(assets, parameters);
        fill.SetEnabled(true);
    }
}

void SocketView::ResetHighlighting() {
    if (_highlightLine) _highlightLine->SetEnabled(false);
    if (auto* fill = Object().GetComponent<MeshRenderer>()) fill->SetEnabled(false);
    // The handle is emptied at once and the routine takes over the old icon, so `HighlightTo` can
    // show a new icon while the old one is still hiding.
    if (_icon) StartCoroutine(RemoveIcon(std::exchange(_icon, nullptr)));
}

void SocketView::PaintDefault(const HighlighParameters& parameters) {
    if (SocketPaint* paint = Paint()) paint->Show(parameters.Color);
}

void SocketView::SwitchOffPaint() {
    // Tests `_paint` and does not call `Paint()`, which would make the component only to hide it.
    if (_paint) _paint->Hide();
}

void SocketView::TurnOnOccuppyHighlight(rules::CellType /*cellType*/) {
    if (SocketPaint* paint = Paint())
        paint->Occupy(Object().GetComponent<SocketToOccupy>() != nullptr);
}

void SocketView::TurnOffOccuppyHighlight() {
    if (_paint) _paint->Vacate();
}

void SocketView::HighlighAsLoose() {
    // A call while the outline still plays is dropped, as a second run would drive the same line
    // and material against the first.
    if (IsDestroyed() || !Object().IsActive() || !_defeat.IsDone()) return;
    _defeat = StartCoroutine(PlayDefeatOutline());
}

void SocketView::Fields(FieldList& fields) {
    fields.Add("SocketId", SocketId).Add("NearbySockets", _nearbyIds);
}

void SocketView::Validate() const {
    const auto views = BoardOf(Object());
    // The socket finds itself once, so a count of 2 already means a duplicate.
    if (views.count(SocketId) > 1)
        throw DataError(fmt::format("two sockets have the id {}", SocketId));
    for (const int id : _nearbyIds) {
        if (id == SocketId || !views.contains(id))
            throw DataError(fmt::format("socket {} cannot have the neighbour {}", SocketId, id));
    }
}

void SocketView::OnCreate() {
    ViewSocketId = SocketId;
    const auto views = BoardOf(Object());
    _nearbySockets.clear();
    // An id that no view on the board has gets no handle, but it stays in `_nearbyIds`.
    for (const int id : _nearbyIds) {
        if (const auto found = views.find(id); found != views.end())
            _nearbySockets.emplace_back(found->second);
    }
}

void SocketView::OnStart() {
    StartCoroutine(VanishIfHole());
    GetWorld().GetOrAdd<DefeatMaterial>();
}

/// Not at once: whoever sets up a match in the level's first frames still finds its editors.
Routine SocketView::VanishIfHole() {
    WAIT(NextFrame());
    WAIT(NextFrame());
    // Switches off the parent, which is the socket's whole object, and not just the child that
    // holds this view.
    if (IsHole() && Object().Parent()) Object().Parent()->SetActive(false);
}

/// Lays the line just inside the outline; it is made on first use.
LineRenderer& SocketView::ShowLine(Handle<LineRenderer>& line) {
    // `line` refers to the caller's own field, so the new line is remembered there. The highlight
    // and the defeat each pass their own, and can show at the same time.
    if (!line) {
        line = GetWorld()
                   .GetScenes()
                   .CreateObject("__lineRenderer", &Object())
                   .AddComponent<LineRenderer>();
        line->SetWidth(LineWidth);
        line->SortingOrder = LineOrder;
        line->Loop = true;
    }
    // The points are in world space, so they are worked out again at each showing to follow a
    // socket that has moved, turned or been scaled.
    line->Points = TranslatedPoints();
    // Moves each point from the origin to the socket, then 0.075, half the line's width, back
    // towards the centre. A point 1 to the right of the centre ends at 0.925, which puts the
    // line's outer edge on the outline.
    for (Vec3& point : line->Points) point += Center() - DirectionOf(point) * (LineWidth / 2);
    line->SetEnabled(true);
    return *line;
}

void SocketView::ShowIcon(const ObjectTemplate& source) {
    SceneObject& icon = GetWorld().GetScenes().Instantiate(source, &Object());
    icon.GetTransform().SetLocalPosition(IconPosition);
    _icon = icon.RequireComponent<SocketIcon>();
    _icon->StartCoroutine(_icon->Show());
}

Routine SocketView::RemoveIcon(Handle<SocketIcon> icon) {
    WAIT(icon->StartCoroutine(icon->Hide()));
    // The icon may have been destroyed during the wait, so the handle is tested again.
    if (icon) icon->Object().Destroy();
}

// Gives null for an inactive socket or one without a usable curve, so callers must test the
// result. A failure is not remembered: the next call looks again, and warns again if the curve is
// still absent.
SocketPaint* SocketView::Paint() {
    if (_paint) return _paint.Get();
    if (!Object().IsActive()) return nullptr;

    SceneObject* socket = Object().Parent();
    auto* curve = socket ? socket->GetComponent<BezierCurve>() : nullptr;
    // `SocketPaint` needs a curve with at least one segment, so an empty one counts as none.
    if (!curve || curve->SegmentsLength().empty()) {
        LogWarning("На сокете отсутствует компонент BezierCurve. Расскраска работать не будет.");
        return nullptr;
    }
    // A `SpawnRoot` copies its owner's tag when it is made. One made on the socket after this
    // takes the new tag, while one that exists already keeps the old.
    if (socket->GetComponent<BezierSpriteSpawner>()) socket->Tag = Tags::StaticBackground;
    _paint = Object().AddComponent<SocketPaint>(*curve);
    return _paint.Get();
}

Routine SocketView::PlayDefeatOutline() {
    // The asset itself, so that all the lost sockets pulse in step.
    const auto material = GetWorld().GetOrAdd<DefeatMaterial>().Value;
    const Handle<LineRenderer> line = ShowLine(_defeatLine);
    line->SharedMaterial = material;
    line->Object().Layer = Layer::Interface;

    // Offset and alpha are written to the shared material, so they change on all lost sockets
    // together. The width belongs to the line, so each socket swells its own.
    const auto scroll = [material](float laps) { material->TextureOffset = {laps, 0}; };
    const auto swell = [line](float width) { line->WidthMultiplier = width; };
    const auto fade = [material](float alpha) {
        material->SetMainColor(material->MainColor().WithAlpha(alpha));
    };
    constexpr Ease Curve = Ease::EaseOutQuint;
    StartCoroutine(
        Tween::F::Ease(DefeatScrollSeconds, 0, DefeatScrollLaps, Curve, scroll).Iterate());
    StartCoroutine(Tween::F::Ease(DefeatSwellSeconds, 1, DefeatSwell, Curve, swell).BothWays());
    // Only the fade is awaited, and its end hides the line. The scroll and the swell run beside it
    // as routines of their own.
    WAIT(Tween::F::Ease(DefeatSwellSeconds, 0, 1, Curve, fade).BothWays());
    line->SetEnabled(false);
}

} // namespace ovelin::board
