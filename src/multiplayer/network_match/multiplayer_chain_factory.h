#pragma once

#include <memory>

#include "match/setup/player_chain_factory.h"

namespace ovelin::multiplayer {

class Peer;

/// A player for each peer, in the order of their ids' texts, so that all devices seat them alike.
/// A player's id is the hash of its peer's.
class MultiplayerChainFactory final : public match::IPlayerChainFactory {
public:
    MultiplayerChainFactory(std::shared_ptr<const match::MatchRoot> matchRoot,
                            std::shared_ptr<const Peer> peer)
        : _matchRoot(std::move(matchRoot)), _peer(std::move(peer)) {}

    /// Throws `InvalidOperationError` unless the level is for as many players as there are peers.
    Ref<rules::PlayerChain> Create(const rules::IPlayerChainStrategy& strategy) override;

private:
    std::shared_ptr<const match::MatchRoot> _matchRoot;
    std::shared_ptr<const Peer> _peer;
};

} // namespace ovelin::multiplayer
