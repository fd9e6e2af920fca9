#include "engine/physics/colliders.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

namespace ovelin::engine {
namespace {

/// A ray that is flatter than this runs along a collider's plane and never meets it.
constexpr float LeastSlope = 1e-6f;

/// How far along the ray the plane of `place` lies; negative when it is behind the origin.
std::optional<float> DistanceToPlane(const Ray& ray, const Transform& place) {
    const Mat4& axes = place.LocalToWorld();
    const Vec3 normal = glm::cross(Vec3(axes[0]), Vec3(axes[1]));
    const float slope = glm::dot(normal, ray.Direction);
    if (std::abs(slope) <= LeastSlope * glm::length(normal)) return std::nullopt;
    return glm::dot(normal, place.Position() - ray.Origin) / slope;
}

} // namespace

std::optional<RayHit> Colliders::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RayHit> nearest;
    for (Collider* collider : _running) {
        const Transform& place = collider->GetTransform();
        const std::optional<float> distance = DistanceToPlane(ray, place);
        if (!distance || *distance < 0 || *distance > maxDistance) continue;
        if (nearest && *distance >= nearest->Distance) continue;

        const Vec3 point = ray.Origin + ray.Direction * *distance;
        if (collider->Contains(place.PointToLocal(point))) nearest = {collider, point, *distance};
    }
    return nearest;
}

std::vector<Collider*> Colliders::OverlapSphere(Vec3 center, float radius) const {
    std::vector<Collider*> found;
    for (Collider* collider : _running) {
        if (glm::distance(collider->ClosestPoint(center), center) <= radius)
            found.push_back(collider);
    }
    return found;
}

} // namespace ovelin::engine
