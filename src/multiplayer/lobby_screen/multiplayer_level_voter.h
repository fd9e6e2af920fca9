#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/async/composite_disposable.h"
#include "multiplayer/lobby_screen/lobby_screen_view.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
}

namespace ovelin::multiplayer {

class LobbyState;
class Party;
class Peer;
struct SelfPlayer;

/// The lobby's vote. A player may vote for several levels, among those that suit the number of
/// peers; the first that all have voted for is played.
class MultiplayerLevelVoter final : public IDisposable {
public:
    /// The own votes begin empty. Throws `DataError` when two panels have the same level.
    MultiplayerLevelVoter(const std::shared_ptr<IMultiplayerLevelVoterView>& view,
                          std::shared_ptr<LobbyState> lobbyState,
                          std::shared_ptr<SelfPlayer> selfPlayer, std::shared_ptr<Peer> peer,
                          std::shared_ptr<Party> party,
                          const std::shared_ptr<foundation::LocalizationBehaviour>& localization);

    /// Shows every level's votes, and acts on a complete one.
    void Invalidate();
    /// The other players in the lobby's order, then this one.
    std::vector<std::string> GetPlayersIdsVotedForLevel(const std::string& levelName) const;
    void TryStartMatch(std::size_t votedPlayersCount, const std::string& levelName) const;
    std::function<void()> CreateSelfVoteAction(const Handle<SelectLevelPanelView>& panel);

    void Dispose() override { _lifetime.Dispose(); }

private:
    foundation::CompositeDisposable _lifetime;
    std::shared_ptr<LobbyState> _lobbyState;
    std::shared_ptr<SelfPlayer> _selfPlayer;
    std::shared_ptr<Peer> _peer;
    std::shared_ptr<Party> _party;
    std::map<std::string, Handle<SelectLevelPanelView>> _panelsByLevelName;
};

} // namespace ovelin::multiplayer
