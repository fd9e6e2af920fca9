#pragma once

#include <memory>

#include "rules/players/player_chain.h"

namespace ovelin::match {

class MatchRoot;

/// Seats the players of a match.
class IPlayerChainFactory {
public:
    virtual ~IPlayerChainFactory() = default;
    virtual Ref<rules::PlayerChain> Create(const rules::IPlayerChainStrategy& strategy) = 0;
};

/// A player for each of the level's records, all of them at this device.
class SpChainFactory final : public IPlayerChainFactory {
public:
    explicit SpChainFactory(std::shared_ptr<const MatchRoot> matchRoot)
        : _matchRoot(std::move(matchRoot)) {}

    Ref<rules::PlayerChain> Create(const rules::IPlayerChainStrategy& strategy) override;

private:
    std::shared_ptr<const MatchRoot> _matchRoot;
};

} // namespace ovelin::match
