#pragma once

#include <memory>
#include <vector>

#include "multiplayer/peers/interfaces.h"

namespace ovelin::multiplayer {

/// Strategies in the order they were added. A change counts from the next event on.
template <class TStrategy>
class StrategyList {
public:
    using StrategyPtr = std::shared_ptr<TStrategy>;

    void Add(StrategyPtr strategy) { _strategies.push_back(std::move(strategy)); }
    void Remove(const StrategyPtr& strategy) { std::erase(_strategies, strategy); }

protected:
    std::vector<StrategyPtr> Snapshot() const { return _strategies; }

private:
    std::vector<StrategyPtr> _strategies;
};

/// Passes a client's events on to any number of strategies.
class CompositeClientConnectionHandler final
    : public IClientConnectionHandlingStrategy,
      public StrategyList<IClientConnectionHandlingStrategy> {
public:
    void OnDisconnectedFromServer(const std::string& reason) override;
    void OnConnectionApproved() override;
    void OnOtherPlayerConnectedToHost(const std::string& playerId) override;
    void OnOtherPlayerDisconnectedFromHost(const std::string& playerId) override;
};

/// Passes a host's events on to any number of strategies.
class CompositeHostConnectionHandler final : public IHostConnectionHandlingStrategy,
                                             public StrategyList<IHostConnectionHandlingStrategy> {
public:
    /// The first to refuse decides, and those after it are not asked.
    bool CanPlayerConnect(QuilHost& host, const IRemotePlayer& remotePlayer) override;
    void OnPlayerDiscconected(QuilHost& host, const IRemotePlayer& remotePlayer,
                              const std::string& reason) override;
    void OnPlayerConnected(QuilHost& host, const IRemotePlayer& remotePlayer) override;
};

} // namespace ovelin::multiplayer
