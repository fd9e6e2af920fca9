#pragma once

#include "board/board_components.h"
#include "cellviews/cellviews_components.h"
#include "engine/render/camera.h"
#include "support/game/test_game.h"
#include "support/picture/picture.h"

namespace ovelin::test {

/// A bare backdrop behind the metaball cameras, ten units high, on which to try things out.
class Workbench : public TestGame {
public:
    Workbench() : TestGame({.Size = {192, 108}}) {
        board::RegisterBoardComponents((*this)->GetComponentRegistry());
        cellviews::RegisterCellViewsComponents((*this)->GetComponentRegistry());
        Put("Chapter1Backdrop", {0, 0});
        Cameras = Put("MetaballCameras", {0, 0});
    }

    Handle<SceneObject> Cameras;

    SceneObject& Put(const std::string& templateName, Vec2 position) {
        SceneObject& object = (*this)->GetScenes().Instantiate(templateName);
        object.GetTransform().SetPosition({position, object.GetTransform().Position().z});
        return object;
    }

    /// Steps a frame, and gives the colour at a point of the world.
    Pixel ColorAt(Vec2 point) {
        const auto& camera = Cameras->RequireComponent<Camera>();
        return PixelAt(Capture(**this), camera.WorldToScreenPoint({point, 0}));
    }
};

} // namespace ovelin::test
