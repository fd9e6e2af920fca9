#pragma once

#include <string>

#include "board/sockets/socket_view.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace ovelin::cellviews {

/// The socket view on the component's object, above it or below it.
/// Throws `InvalidOperationError` when there is none.
board::SocketView& RequireSocketOf(const Component& component);

/// Makes `object` draw the socket's outline, filled, around its own origin. The uv of each vertex
/// is its position.
MeshRenderer& AddSocketFilling(SceneObject& object, const board::SocketView& socketView,
                               const std::string& materialName);

} // namespace ovelin::cellviews
