/*
 * Builds the views of a match in three ways: a template that gets its view added, a template that
 * brings its view along, and a bare object for the blocks. In each way the object goes through
 * `Record` before its view is fitted, and gets the sounds after. `Dispose` destroys what was
 * recorded, and from then on `Record` marks new objects for destruction instead of keeping them.
 */
#include "cellviews/cell_view_factory.h"

#include <utility>

#include <fmt/core.h>

#include "board/editors/socket_editors.h"
#include "board/sockets/socket_view.h"
#include "cellviews/blocks/socket_block_views.h"
#include "cellviews/bombs/bomb_cell_view.h"
#include "cellviews/cell_resources.h"
#include "cellviews/jelly/jelly_view.h"
#include "cellviews/living/ovelin_view.h"
#include "cellviews/living/puzzle_cell_view.h"
#include "cellviews/teleports/teleport_socket_view.h"
#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"
#include "engine/skeleton/rig_renderer.h"
#include "foundation/helpers/object_helpers.h"
#include "foundation/helpers/vector_helpers.h"
#include "rules/views/view_component.h"

namespace ovelin::cellviews {
namespace {

using rules::CellType;

constexpr float CellDepth = -3;

// Replaces the depth and keeps the rest: (2, 5, 0) becomes (2, 5, -3).
Vec3 CellZ(Vec3 position) {
    return foundation::ChangeZ(position, CellDepth);
}

/// Removes a view's object that cannot serve, and says which template it came from.
[[noreturn]] void Refuse(SceneObject& object, const std::string& resourceName,
                         std::string_view reason) {
    // Done before the throw, so that no half-made object stays in the scene. `reason` may point
    // into the error that the caller is handling, which lives on until its handler ends.
    object.DestroyNow();
    throw DataError(fmt::format("{}{}: {}", resourceName, ObjectTemplate::Extension, reason));
}

Color TargetColor(CellType cellType) {
    switch (cellType) {
        case CellType::Good: return {0.08f, 0.93f, 1};
        case CellType::Bad: return {1, 0.54f, 0.25f};
        case CellType::PuzzleBlue: return {0.31f, 0.32f, 0.89f};
        case CellType::PuzzleYellow: return {1, 1, 0.36f};
        case CellType::PuzzleGreen: return {0, 1, 0.55f};
    }
    // Reached only by a value outside the cases above.
    throw ArgumentOutOfRangeError("cellType");
}

} // namespace

CellViewFactory::CellViewFactory(SceneObject& matchRoot,
                                 rules::PlayerDataProvider playerDataProvider,
                                 const Handle<foundation::OvelinSounds>& ovelinSounds)
    : _parent(matchRoot),
      _playerDataProvider(std::move(playerDataProvider)),
      _ovelinSounds(ovelinSounds) {}

template <class View>
View& CellViewFactory::SetSounds(View& view) const {
    view.Sounds = _ovelinSounds;
    return view;
}

template <class View>
View& CellViewFactory::CreateCellView(SceneObject& parent, const std::string& resourceName) {
    // For templates that hold the parts but not the view, which is added below. The object keeps
    // its world placement here, and the caller must set its position.
    SceneObject& object = Record(GetScenes().Instantiate(resourceName));
    object.SetParent(&parent, Keep::WorldPlacement);
    try {
        return SetSounds(object.AddComponent<View>());
    } catch (const DataError& error) {
        // The new error names the template, which the view's own error does not know.
        Refuse(object, resourceName, error.what());
    }
}

template <class View>
View& CellViewFactory::InstantiateInSocket(const std::string& resourceName, Socket socket,
                                           Keep keep) {
    SceneObject& object = PutInSocket(GetScenes().Instantiate(resourceName), socket, keep);
    // Here the template must bring the view itself. One without it is refused, not repaired.
    auto* view = object.GetComponent<View>();
    if (!view) Refuse(object, resourceName, fmt::format("it has no {}", TypeName<View>()));
    return SetSounds(*view);
}

template <class View>
View& CellViewFactory::CreateBlockView(std::string name, Socket socket) {
    SceneObject& object =
        PutInSocket(GetScenes().CreateObject(std::move(name)), socket, Keep::WorldPlacement);
    try {
        return SetSounds(object.AddComponent<View>());
    } catch (const DataError&) {
        // No template is involved whose name could help, so the object is removed and the error
        // passes on unchanged.
        object.DestroyNow();
        throw;
    }
}

Handle<rules::IOvelinView> CellViewFactory::CreateBasicCellView(Socket socket, int playerId) {
    // The centre is turned into the match root's space, because the overload below sets a local
    // position.
    const Vec3 center = _parent->GetTransform().PointToLocal(socket->GetCenter());
    return CreateBasicCellView(playerId, *_parent, CellZ(center));
}

Handle<LivingCellView> CellViewFactory::CreateBasicCellView(int playerId, SceneObject& parent,
                                                            Vec3 position) {
    const CellType cellType = _playerDataProvider.Get(playerId).CellType;
    Handle<LivingCellView> view;
    // Relies on the order of the enum: whatever comes after `Bad` counts as a puzzle type. A new
    // battle type placed there would get a puzzle view.
    if (cellType > CellType::Bad) {
        // Made before the view, so that a failure here leaves no object behind.
        const PuzzleCellView::Skin skin(cellType);
        auto& puzzleCell = CreateCellView<PuzzleCellView>(parent, CellResources::PuzzleCell);
        puzzleCell.CellSkin = skin;
        view = puzzleCell;
    } else {
        auto& battleCell = CreateCellView<OvelinView>(parent, CellResources::BattleCell(cellType));
        battleCell.IsBadCell = cellType == CellType::Bad;
        // An empty skin name leaves the rig with the skin it has.
        if (const std::string& skin = _playerDataProvider.Get(playerId).Skin; !skin.empty()) {
            battleCell.Object().RequireComponent<RigRenderer>().GetRig().SetSkin(skin);
        }
        view = battleCell;
    }
    view->GetTransform().SetLocalPosition(position);
    view->CellViewFactory = Share(*this);
    return view;
}

Handle<rules::IBombCellView> CellViewFactory::CreateBombCellView(Socket socket, int lifetime) {
    auto& view =
        InstantiateInSocket<BombCellView>(CellResources::Bomb, socket, Keep::WorldPlacement);
    // Must be set before the view starts, because its `OnStart` passes it to `Tick`. A lifetime
    // above `LargestCount` is therefore not refused here, but by `Tick`.
    view.Lifetime = lifetime;
    return view;
}

Handle<rules::ISocketFreezingView> CellViewFactory::CreateSocketFreezingView(Socket socket,
                                                                             int lifetime) {
    auto& view = CreateBlockView<SocketFreezingView>("GreenSocketBlock", socket);
    // Also needed before the start, when the view builds its parts and shows its first count.
    view.Lifetime = lifetime;
    return view;
}

Handle<rules::ISocketBlockView> CellViewFactory::CreateSocketBlockView(Socket socket) {
    return CreateBlockView<SocketBlockView>("SocketBlockView", socket);
}

Handle<rules::IBombResistantSocketBlockView> CellViewFactory::CreateBombResistantSocketBlockView(
    Socket socket) {
    return CreateBlockView<BombResistantSocketBlockView>("BombResistantSocketBlockView", socket);
}

Handle<rules::IJellyView> CellViewFactory::CreateJelly(Socket socket) {
    return InstantiateInSocket<JellyView>(CellResources::Jelly, socket, Keep::WorldPlacement);
}

Handle<rules::ITeleportSocketView> CellViewFactory::CreateTeleportView(Socket socket,
                                                                       rules::TeleportGroup group) {
    const std::string name = fmt::format("{}{}", CellResources::TeleportPrefix, NameOf(group));
    // Unlike the bomb and the jelly, a teleport keeps the template's local placement, so its turn
    // and size are relative to the socket.
    return InstantiateInSocket<TeleportSocketView>(name, socket, Keep::LocalPlacement);
}

void CellViewFactory::CreateTargetSocket(const board::SocketToOccupy& socketToOccupy) const {
    const Handle socket = foundation::GetComponentAnywhere<board::SocketView>(socketToOccupy);
    // This paints a socket that the board owns. Nothing is recorded, so `Dispose` has no object to
    // destroy for it.
    socket->PaintDefault({TargetColor(socketToOccupy.CellType), /*fill=*/true,
                          /*iconPrefab=*/nullptr, /*drawBorder=*/false});
}

void CellViewFactory::Dispose() {
    // By a second call, the scene may hold the views of the next match.
    if (std::exchange(_isDisposed, true)) return;

    // The flag is already set at this point, so a view that is asked for while these are destroyed
    // cannot join the list.
    for (const auto& view : std::exchange(_views, {})) foundation::SelfDestroy(view);
    // The match root may be gone before the factory is disposed, and `GetScenes` goes through it.
    if (!_parent) return;
    // Jellies also make their own kind.
    for (auto* jelly : GetScenes().FindComponents<JellyView>()) jelly->Object().Destroy();
    // The sockets belong to the board and outlive the views, so they are only cleared.
    for (auto* socket : GetScenes().FindComponents<board::SocketView>()) {
        socket->TurnOffOccuppyHighlight();
    }
}

Scenes& CellViewFactory::GetScenes() const {
    return _parent->GetWorld().GetScenes();
}

SceneObject& CellViewFactory::Record(SceneObject& object) {
    // `Destroy`, not `DestroyNow`: the callers go on to give the returned object a parent, a view
    // and sounds, so it must still be usable.
    if (_isDisposed) object.Destroy();
    else _views.emplace_back(object);
    return object;
}

SceneObject& CellViewFactory::PutInSocket(SceneObject& object, Socket socket, Keep keep) {
    Record(object).SetParent(&rules::ComponentOf(socket).Object(), keep);
    // Overrides the position in both modes, so `keep` decides only about the rest of the
    // placement.
    object.GetTransform().SetLocalPosition(Vec3(0));
    return object;
}

} // namespace ovelin::cellviews
