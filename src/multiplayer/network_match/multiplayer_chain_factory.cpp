/*
 * Turns the connected peers into the players of a match, refusing when their number does not fit
 * the level, and hands them to the chain with the given strategy.
 */
#include "multiplayer/network_match/multiplayer_chain_factory.h"

#include <algorithm>

#include "engine/core/error.h"
#include "match/match_root.h"
#include "multiplayer/connection/peer.h"
#include "rules/game/match_rules.h"

namespace ovelin::multiplayer {

Ref<rules::PlayerChain> MultiplayerChainFactory::Create(
    const rules::IPlayerChainStrategy& strategy) {
    std::vector<std::string> peerIds = PeerExtensions::GetAllPeers(*_peer);
    // With the ids "b" and "a", "a" gets the first seat on both devices, though each marks a
    // different player as local.
    std::ranges::sort(peerIds);
    if (peerIds.size() != _matchRoot->PlayerDatas().size()) {
        throw InvalidOperationError(
            "Количество игроков в игре не совпадает с количеством подключенных игроков");
    }

    std::vector<rules::Player> players;
    players.reserve(peerIds.size());
    for (const std::string& peerId : peerIds) {
        // The scoreboard computes the same hash to find a player's profile.
        players.emplace_back(PeerExtensions::HashOfPeerId(peerId),
                             /*isLocal=*/peerId == _peer->Id(), rules::InventoryFactory::Create({}),
                             /*isSleeping=*/false, std::span<const int>(), rules::CellType::Good);
    }
    return MakeRef<rules::PlayerChain>(strategy, std::move(players), /*shareInventory=*/false);
}

} // namespace ovelin::multiplayer
