/*
 * Hands the board's component types to the component registry in a single call, in groups for
 * curves, drawing, sprites, sockets, editing and cameras. The registry learns of exactly the types
 * named here, so a new component of the board needs an entry too.
 */
#include "board/board_components.h"

#include "board/camera/match_camera.h"
#include "board/camera/metaball_cameras.h"
#include "board/camera/world_rendering_camera.h"
#include "board/curves/bezier_point_movement.h"
#include "board/editors/move_amplifier_start_socket.h"
#include "board/editors/nearby_socket_adder.h"
#include "board/editors/socket_with_teleport.h"
#include "board/shapes/bezier_line_renderer.h"
#include "board/shapes/bezier_outline.h"
#include "board/shapes/bezier_renderer.h"
#include "board/shapes/mesh_polygons_splitter_component.h"
#include "board/sockets/bezier_socket.h"
#include "board/sockets/socket_icon.h"
#include "board/sockets/socket_view.h"
#include "board/sprites/bezier_predefined_sprite_spawner.h"
#include "board/sprites/bezier_sprite_spawner.h"
#include "engine/scene/component_registry.h"

namespace ovelin::board {

void RegisterBoardComponents(ComponentRegistry& registry) {
    registry.Register<BezierCurve, BezierPoint, BezierPointMovement>();
    registry.Register<BezierRenderer, BezierLineRenderer, BezierOutline>();
    registry.Register<BezierSpriteSpawner, BezierPredefinedSpriteSpawner>();
    registry.Register<BezierSocket, SocketView, SocketIcon>();
    registry.Register<SocketHole, SocketToOccupy, SocketWithOvelin, SocketWithSleepOvelin,
                      SocketWithJelly, SocketWithBomb, SocketWithFreezing, SocketWithBlock,
                      SocketWithBombResistantBlock, SocketWithTeleport>();
    registry.Register<MoveAmplifierStartSocket, NearbySocketAdder>();
    // `MatchCamera` is itself a `FullScreenEffectPlayer`, yet it has its own entry, because naming
    // a base class does not register the classes derived from it.
    registry.Register<FullScreenEffectPlayer, MatchCamera, MatchCameraMarginOverride,
                      WorldRenderingCamera>();
    // The mesh splitter is listed with the metaball cameras, although it comes from the shapes.
    registry.Register<MetaballCamera, MetaballCameraEffect, CameraAlpha,
                      MeshPolygonsSplitterComponent>();
}

} // namespace ovelin::board
