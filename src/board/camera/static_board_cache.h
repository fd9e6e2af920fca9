#pragma once

#include <vector>

#include "engine/scene/handle.h"

namespace ovelin::engine {
class Camera;
class Renderer;
} // namespace ovelin::engine

namespace ovelin::board {

/// Takes what never moves out of every frame's work: whatever is tagged "StaticBackground", and
/// the fills and borders of the sockets.
class StaticBoardCache {
public:
    /// Renders just that with `camera`, and then hides it. What an earlier call hid is included.
    void Bake(Camera& camera);

private:
    std::vector<Handle<Renderer>> _hidden;
};

} // namespace ovelin::board
