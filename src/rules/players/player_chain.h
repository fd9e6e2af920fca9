#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/memory/counted.h"
#include "engine/core/memory/pooled_vector.h"
#include "rules/players/player.h"

namespace ovelin::rules {

class IPlayerChainStrategy;

/// The ring of a game's players, and whose turn it is. The players stay where they are for as long
/// as the chain lives.
class PlayerChain final : public Counted {
public:
    struct Node {
        rules::Player Player;
        Node* Next = nullptr;
    };

    /// Every player once, for a range-based `for` and the range algorithms.
    class Ring {
    public:
        class Iterator {
        public:
            using value_type = Player;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            explicit Iterator(Node* start) : _start(start), _node(start) {}

            Player& operator*() const { return _node->Player; }
            Iterator& operator++() {
                _node = _node->Next == _start ? nullptr : _node->Next;
                return *this;
            }
            Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
            bool operator==(const Iterator& other) const { return _node == other._node; }

        private:
            Node* _start = nullptr;
            Node* _node = nullptr;
        };

        explicit Ring(Node* start) : _start(start) {}
        Iterator begin() const { return Iterator(_start); }
        Iterator end() const { return {}; }

    private:
        Node* _start;
    };

    /// The first player begins. With `shareInventory` all must hold the same inventory, and
    /// otherwise each its own. Throws `std::invalid_argument` when there is no player.
    PlayerChain(const IPlayerChainStrategy& strategy, std::vector<Player> players,
                bool shareInventory);
    /// A clone with inventories of its own. Its first player is the other's current one.
    PlayerChain(const PlayerChain& other);
    Ref<PlayerChain> Clone() const { return MakeRef<PlayerChain>(*this); }

    std::size_t Count() const { return _nodes.size(); }
    Player& First() const { return _first->Player; }
    Player& Current() const { return _current->Player; }
    Player& Next() const { return _current->Next->Player; }
    Ring EnumerateFromFirst() const { return Ring(_first); }
    Ring EnumerateFromCurrent() const { return Ring(_current); }
    /// Throws `InvalidOperationError` for an id that no player has.
    Player& GetPlayer(int playerId) const { return NodeOf(playerId).Player; }

    /// Passes the turn on as the strategy says, and advances the field's counters. Tells whether
    /// the player who is now current can act.
    bool TrySwitchToNextPlayer(GameField& field);
    /// For going back to a saved game: counts nothing, and leaves the player's actions as they are.
    void SetCurrent(int playerId) { _current = &NodeOf(playerId); }
    /// Lets every inventory count the turn that has ended, a shared one once.
    void CountTurnInInventories() const;

private:
    void CloseRing();
    Node& NodeOf(int playerId) const;

    const IPlayerChainStrategy* _strategy;
    bool _shareInventory;
    PooledVector<Node> _nodes;
    Node* _first = nullptr;
    Node* _current = nullptr;
};

} // namespace ovelin::rules
