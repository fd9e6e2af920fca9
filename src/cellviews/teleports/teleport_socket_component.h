#pragma once

#include "engine/render/meshes/mesh_renderer.h"

namespace ovelin::board {
class SocketView;
}

namespace ovelin::cellviews {

/// Fills the socket that it belongs to with a rippling surface, from its first frame on.
class TeleportSocketComponent final : public Component {
public:
    void Create(const board::SocketView& socketView);

    Routine FadeIn(Handle<MeshRenderer> meshRenderer);
    Routine FadeOut();

    void SpeedUp();
    void SlowDown();
    /// Takes the ripples' speed and density towards these values.
    Routine Animate(float toScale, float toDensity, float timeLenght);

protected:
    void OnStart() override;

private:
    Handle<MeshRenderer> _meshRenderer;
    float _initialScale = 0;
    float _initialDensity = 0;
};

} // namespace ovelin::cellviews
