#pragma once

#include <string>

#include "tutorial/chains/match_event_chain.h"

namespace ovelin::tutorial {

/// The script of one level's lesson, as it is built for one match.
class IMatchEvents {
public:
    virtual ~IMatchEvents() = default;

    /// The level's scene, exactly as `LevelData::LevelPath` has it.
    virtual const std::string& LevelPath() const = 0;
    virtual const MatchEventChains& Chains() const = 0;
};

} // namespace ovelin::tutorial
