/*
 * Links the players into a ring and keeps track of whose turn it is. The nodes sit in one vector
 * and point at each other, so `CloseRing` runs after the last node is added; growing the vector
 * later would leave the pointers dangling. Copying builds new nodes and inventories, starting from
 * the current player.
 */
#include "rules/players/player_chain.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "rules/players/player_chain_strategies.h"

namespace ovelin::rules {

PlayerChain::PlayerChain(const IPlayerChainStrategy& strategy, std::vector<Player> players,
                         bool shareInventory)
    : _strategy(&strategy), _shareInventory(shareInventory) {
    if (players.empty()) throw std::invalid_argument("IEnumerable<IPlayer> players is empty");
    for (Player& player : players) _nodes.push_back({std::move(player)});
    CloseRing();
}

PlayerChain::PlayerChain(const PlayerChain& other)
    : Counted(other), _strategy(other._strategy), _shareInventory(other._shareInventory) {
    // One clone is made up front for all the players to hold; null means that each gets a clone of
    // its own below.
    const Ref<Inventory> shared = _shareInventory ? other.Current().Inventory().Clone() : nullptr;
    _nodes.reserve(other.Count());
    for (const Player& player : other.EnumerateFromCurrent()) {
        _nodes.push_back({Player(player, shared ? shared : player.Inventory().Clone())});
    }
    CloseRing();
}

bool PlayerChain::TrySwitchToNextPlayer(GameField& field) {
    return _strategy->TryGetNextPlayer(field, _current);
}

void PlayerChain::CountTurnInInventories() const {
    // All players hold the same inventory here, so a call for each of them would count one turn
    // several times.
    if (_shareInventory) return First().Inventory().OnTurnChanged();
    for (const Node& node : _nodes) node.Player.Inventory().OnTurnChanged();
}

void PlayerChain::CloseRing() {
    Node* previous = &_nodes.back();
    // With players A, B and C, `previous` starts at C: C links to A, A to B, and B to C. A single
    // player links to itself.
    for (Node& node : _nodes) std::exchange(previous, &node)->Next = &node;
    _first = _current = &_nodes.front();
}

PlayerChain::Node& PlayerChain::NodeOf(int playerId) const {
    Node* node = _first;
    while (node->Player.Id() != playerId) {
        node = node->Next;
        // Coming back to the first node means that the whole ring has been searched.
        if (node != _first) continue;
        throw InvalidOperationError(fmt::format("The game has no player {}", playerId));
    }
    return *node;
}

} // namespace ovelin::rules
