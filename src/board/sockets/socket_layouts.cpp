/*
 * Turns the socket views of the loaded scenes into layouts that refer to each other by id.
 */
#include "board/sockets/socket_layouts.h"

#include "board/sockets/socket_view.h"
#include "engine/scene/scenes.h"

namespace ovelin::board {

std::vector<rules::SocketLayout> ReadSocketLayouts(const Scenes& scenes) {
    std::vector<rules::SocketLayout> layouts;
    for (SocketView* view : scenes.FindComponents<SocketView>()) {
        if (view->IsHole()) continue;
        // The ids are read here, so the views need theirs before the call.
        layouts.push_back({.Id = view->SocketId, .NearbyIds = {}, .View = view});
        for (const SocketView* near : view->GetNearbySockets())
            layouts.back().NearbyIds.push_back(near->SocketId);
    }
    return layouts;
}

} // namespace ovelin::board
