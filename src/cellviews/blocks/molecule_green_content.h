#pragma once

#include <string>

#include "cellviews/socket_filling.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/layer.h"

namespace ovelin::cellviews {

/// Turns its object into the filling of a frozen or blocked socket.
class MoleculeGreenContent final : public Component {
public:
    MeshRenderer& Create(const board::SocketView& socketView, const std::string& materialName) {
        Object().Layer = foundation::Layer::Cell;
        return AddSocketFilling(Object(), socketView, materialName);
    }
};

} // namespace ovelin::cellviews
