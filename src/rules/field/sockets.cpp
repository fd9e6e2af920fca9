/*
 * Builds the graph once, in the constructor, and only reads it afterwards. All layouts are
 * registered first, then the neighbour lists are pruned, then the distant lists are worked out
 * from the pruned ones. The last step looks up each neighbour's own neighbours, so an id left in
 * without a socket would make it throw.
 */
#include "rules/field/sockets.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "rules/field/socket_ids.h"

namespace ovelin::rules {

Sockets::Sockets(std::span<const SocketLayout> layouts) {
    for (const SocketLayout& layout : layouts) Register(layout);
    // Waits until all are registered, since a layout may list a neighbour that comes later.
    for (const int id : _ids) {
        std::erase_if(_table[id]->NearIds, [this](int nearId) { return !Contains(nearId); });
    }
    for (const int id : _ids) _table[id]->DistantIds = FindDistantIds(id);
}

std::vector<Handle<ISocketView>> Sockets::GetSocketViews() const {
    std::vector<Handle<ISocketView>> views;
    for (const int id : _ids) views.push_back(_table[id]->View);
    return views;
}

bool Sockets::IsNearSocket(int socketId, int otherSocketId) const {
    return ContainsId(GetNearSocketIds(socketId), otherSocketId);
}

void Sockets::Register(const SocketLayout& layout) {
    const int id = layout.Id;
    if (id < 0 || id > LargestAllowedId) {
        throw DataError(fmt::format("Socket id {} is not from 0 to {}", id, LargestAllowedId));
    }
    if (Contains(id)) throw DataError(fmt::format("Two sockets have the id {}", id));

    _ids.push_back(id);
    // Ids 2 and 5 make a table of 6 places, of which 0, 1, 3 and 4 stay null.
    if (id >= std::ssize(_table)) _table.resize(id + 1);
    _table[id] = std::make_unique<Socket>(
        Socket{.NearIds = WithoutRepeats(layout.NearbyIds), .View = layout.View});
}

std::vector<int> Sockets::FindDistantIds(int socketId) const {
    std::vector<int> distantIds;
    for (const int nearId : GetNearSocketIds(socketId)) {
        for (const int id : GetNearSocketIds(nearId)) {
            // With 1, 2 and 3 in a row, 1 reaches 1 and 3 through 2 and keeps only 3.
            if (id != socketId && !IsNearSocket(socketId, id)) distantIds.push_back(id);
        }
    }
    // Two neighbours may lead to the same socket.
    return WithoutRepeats(distantIds);
}

void Sockets::FailUnknown(int socketId) {
    throw std::out_of_range(fmt::format("The board has no socket {}", socketId));
}

} // namespace ovelin::rules
