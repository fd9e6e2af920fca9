/*
 * Fills a socket view's list of neighbours by searching for colliders round each point of its
 * outline. Selecting the object on the overlay runs the same search, so drawing also rewrites the
 * view's list. The lines that are drawn then come from the list just stored.
 */
#include "board/editors/nearby_socket_adder.h"

#include <algorithm>

#include "board/sockets/socket_view.h"
#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/scene/world.h"
#include "foundation/helpers/object_helpers.h"

namespace ovelin::board {
namespace {

// Mostly transparent, since the spheres of neighbouring outline points can overlap.
constexpr Color ReachColor{0.49f, 0.2f, 0.93f, 0.2f};

} // namespace

void NearbySocketAdder::SetNearbySockets() {
    SocketView& view = View();
    const auto& colliders = GetWorld().GetOrAdd<Colliders>();
    const Vec3 position = GetTransform().Position();

    std::vector<SocketView*> nearby;
    // With a distance of 1, a socket whose collider comes within 0.8 of one point is a neighbour,
    // however far it is from the others.
    for (const Vec3& point : view.TranslatedPoints()) {
        for (const Collider* hit : colliders.OverlapSphere(position + point, DistanceToConnect)) {
            auto* other = foundation::GetComponentAnywhere<SocketView>(*hit);
            // One socket can be hit from several points, and this socket's own collider may be hit
            // too. The list keeps the order in which sockets were first found.
            if (other && other != &view && std::ranges::count(nearby, other) == 0)
                nearby.push_back(other);
        }
    }
    view.SetNearbySocketRange(nearby);
}

void NearbySocketAdder::DrawSelectedOverlay(IOverlay& overlay) {
    const SocketView& view = View();
    // Leaves before the search, which without points would replace the stored list by an empty
    // one.
    if (view.AnchorPoints.empty()) return;
    SetNearbySockets();

    const Vec3 position = GetTransform().Position();
    for (const auto& other : view.NearbySockets())
        overlay.DrawLine(position, other->Center(), OverlayColor::Blue);
    if (!DrawSpheres) return;
    // The same centres and radius as in `SetNearbySockets`, so the spheres show exactly what was
    // searched.
    for (const Vec3& point : view.TranslatedPoints())
        overlay.DrawSphere(position + point, DistanceToConnect, ReachColor);
}

void NearbySocketAdder::Fields(FieldList& fields) {
    fields.Add("DistanceToConnect", DistanceToConnect).Add("DrawSpheres", DrawSpheres);
}

// Throws when there is no view, so callers can use the reference without a test.
SocketView& NearbySocketAdder::View() const {
    auto* view = Object().GetComponentInChildren<SocketView>();
    if (!view) throw InvalidOperationError(Object().Path() + " has no socket view");
    return *view;
}

} // namespace ovelin::board
