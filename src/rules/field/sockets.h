#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/handle.h"
#include "rules/views/socket_view.h"

namespace ovelin::rules {

/// One playable socket as the level describes it.
struct SocketLayout {
    int Id = 0;
    /// An id that names no playable socket, such as a hole's, is passed over.
    std::vector<int> NearbyIds;
    /// Empty on a board that nobody looks at.
    Handle<ISocketView> View;
};

/// The graph of a board's sockets. It never changes, so a game and its clones on every thread
/// share one. All its orders are the level's own, and decide the order of a cell's actions.
///
/// Asking about an id that is not in the graph throws `std::out_of_range`.
class Sockets {
public:
    /// Every field has a table with a place for each id up to the largest.
    static constexpr int LargestAllowedId = 65535;

    /// A socket reaches those that it lists, whether or not they list it in turn.
    /// Throws `DataError` when an id is repeated or out of range.
    explicit Sockets(std::span<const SocketLayout> layouts);

    int Count() const { return static_cast<int>(_ids.size()); }
    std::span<const int> SocketIds() const { return _ids; }
    /// One more than the largest id.
    std::size_t TableSize() const { return _table.size(); }
    bool Contains(int socketId) const {
        return static_cast<std::size_t>(socketId) < _table.size() && _table[socketId];
    }
    /// Throws unless the socket is in the graph.
    void Require(int socketId) const {
        if (!Contains(socketId)) FailUnknown(socketId);
    }

    const Handle<ISocketView>& GetSocketView(int socketId) const { return At(socketId).View; }
    /// The view as the class that it is known to have.
    template <class View>
    View& GetSocketViewAs(int socketId) const {
        return dynamic_cast<View&>(*GetSocketView(socketId));
    }
    std::vector<Handle<ISocketView>> GetSocketViews() const;

    /// The sockets at distance 1.
    std::span<const int> GetNearSocketIds(int socketId) const { return At(socketId).NearIds; }
    /// The sockets at distance exactly 2.
    std::span<const int> GetDistantSocketIds(int socketId) const { return At(socketId).DistantIds; }
    /// Whether the first socket lists the second as its neighbour.
    bool IsNearSocket(int socketId, int otherSocketId) const;

private:
    struct Socket {
        std::vector<int> NearIds;
        std::vector<int> DistantIds;
        Handle<ISocketView> View;
    };

    const Socket& At(int socketId) const {
        Require(socketId);
        return *_table[socketId];
    }
    void Register(const SocketLayout& layout);
    std::vector<int> FindDistantIds(int socketId) const;
    [[noreturn]] static void FailUnknown(int socketId);

    std::vector<int> _ids;
    /// By id; null where there is no socket.
    std::vector<std::unique_ptr<Socket>> _table;
};

} // namespace ovelin::rules
