/*
 * Shows teleports and their links on the overlay, with one colour for each group. Every teleport
 * draws a dot and an icon, and a selected one also draws lines to the sockets that hold a teleport
 * of its group. Links are not stored: they are found anew by comparing groups at each drawing.
 */
#include "board/editors/socket_with_teleport.h"

#include "board/sockets/socket_view.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace ovelin::board {
namespace {

constexpr float DotRadius = 0.1f;
// With the radius of 0.1, the dot spans 0.5 to 0.7 above the object's position.
constexpr Vec3 DotOffset{0, 0.6f, 0};

} // namespace

Color SocketWithTeleport::GetGroupColor(rules::TeleportGroup teleportGroup) {
    switch (teleportGroup) {
        case rules::TeleportGroup::Blue: return OverlayColor::Blue;
        case rules::TeleportGroup::Red: return OverlayColor::Red;
        case rules::TeleportGroup::Yellow: return OverlayColor::Yellow;
    }
    throw ArgumentOutOfRangeError("teleportGroup");
}

void SocketWithTeleport::HiglightExits(IOverlay& overlay) const {
    // Taken before the search, so a value that is no group throws before a line is drawn.
    const Color color = GetGroupColor(Group);
    for (const SocketView* view : GetWorld().GetScenes().FindComponents<SocketView>()) {
        // The teleport must sit on the same object as the view. One on a child or a parent is not
        // found.
        const auto* exit = view->Object().GetComponent<SocketWithTeleport>();
        if (!exit || exit->Group != Group) continue;
        overlay.DrawLine(GetTransform().Position(), view->Center(), color);
        overlay.DrawWireSphere(view->Center(), DotRadius, color);
    }
}

void SocketWithTeleport::DrawOverlay(IOverlay& overlay) {
    const Vec3 position = GetTransform().Position();
    overlay.DrawSphere(position + DotOffset, DotRadius, GetGroupColor(Group));
    overlay.DrawIcon(position, "gizmo_teleport.png", GetGroupColor(Group));
}

void SocketWithTeleport::Fields(FieldList& fields) {
    fields.Add("Group", Group);
}

} // namespace ovelin::board
