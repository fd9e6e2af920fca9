/*
 * Enters each collider in its world's `Colliders` list while it is enabled, which `Raycast` and
 * `OverlapSphere` walk.
 */
#include "engine/physics/collider.h"

#include "engine/physics/colliders.h"
#include "engine/scene/world.h"

namespace ovelin::engine {

void Collider::OnEnable() {
    GetWorld().GetOrAdd<Colliders>()._running.push_back(this);
}

void Collider::OnDisable() {
    std::erase(GetWorld().GetOrAdd<Colliders>()._running, this);
}

} // namespace ovelin::engine
