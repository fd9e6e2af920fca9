#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace ovelin::engine {

class Collider;

struct Ray {
    Vec3 Origin{0};
    /// Of unit length.
    Vec3 Direction{0, 0, 1};
};

struct RayHit {
    Collider* Target = nullptr;
    Vec3 Point{0};
    float Distance = 0;
};

/// Answers questions about the running colliders of a world: `world.GetOrAdd<Colliders>()`.
class Colliders final : public ISystem {
public:
    /// The nearest collider that the ray passes through, from either side.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;

    /// The colliders that touch or enter a sphere, in the order they were enabled.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius) const;

private:
    friend class Collider;

    std::vector<Collider*> _running;
};

} // namespace ovelin::engine
