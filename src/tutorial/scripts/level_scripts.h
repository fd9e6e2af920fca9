#pragma once

#include <string>

#include "tutorial/chains/match_events.h"

namespace ovelin::tutorial {

class MatchEventChainBuilder;
struct ChainBuilderFactory;

/// A script that writes its chains in its constructor. They name sockets by id, so the level must
/// hold there what the texts speak of.
class LevelScript : public IMatchEvents {
public:
    const std::string& LevelPath() const override { return _levelPath; }
    const MatchEventChains& Chains() const override { return _chains; }

protected:
    explicit LevelScript(std::string levelPath) : _levelPath(std::move(levelPath)) {}

    /// Builds the chain, and appends it.
    void Add(MatchEventChainBuilder& chain);

private:
    std::string _levelPath;
    MatchEventChains _chains;
};

/// The training level: dividing, jumping and catching enemies. Its last step wins the match.
struct Level0Events final : LevelScript {
    /// The seconds that a lesson lets the board be seen before its first bubble.
    static constexpr float WaitBeforShowFirstDilag = 0.3f;

    explicit Level0Events(const ChainBuilderFactory& newChain);
};

/// The goal, the mode button and the moves that are left.
struct Level1Events final : LevelScript {
    explicit Level1Events(const ChainBuilderFactory& newChain);
};

/// Undo, once there is a move to take back.
struct Level2Events final : LevelScript {
    explicit Level2Events(const ChainBuilderFactory& newChain);
};

/// The hint lamp.
struct Level3Events final : LevelScript {
    explicit Level3Events(const ChainBuilderFactory& newChain);
};

/// Painting.
struct Level7Events final : LevelScript {
    explicit Level7Events(const ChainBuilderFactory& newChain);
};

/// Enemies that are awake.
struct Leve11Events final : LevelScript {
    explicit Leve11Events(const ChainBuilderFactory& newChain);
};

/// Painting against enemies that are awake.
struct Level18Events final : LevelScript {
    explicit Level18Events(const ChainBuilderFactory& newChain);
};

/// Playing for the score.
struct Level22Events final : LevelScript {
    explicit Level22Events(const ChainBuilderFactory& newChain);
};

namespace Chapter1 {

/// Jelly.
struct Level25Events final : LevelScript {
    explicit Level25Events(const ChainBuilderFactory& newChain);
};

} // namespace Chapter1

namespace Chapter2 {

/// Teleports.
struct Level1Events final : LevelScript {
    explicit Level1Events(const ChainBuilderFactory& newChain);
};

/// Bombs.
struct Level4Events final : LevelScript {
    explicit Level4Events(const ChainBuilderFactory& newChain);
};

} // namespace Chapter2

namespace Chapter3 {

/// The ability to drop a bomb.
struct Level1Events final : LevelScript {
    explicit Level1Events(const ChainBuilderFactory& newChain);
};

/// The ability to freeze a socket.
struct Level6Events final : LevelScript {
    explicit Level6Events(const ChainBuilderFactory& newChain);
};

} // namespace Chapter3

} // namespace ovelin::tutorial
