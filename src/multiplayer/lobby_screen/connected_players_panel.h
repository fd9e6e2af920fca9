/*
 * Ties the places on the lobby screen to the lobby state, and tells the host whether another guest
 * fits. `Initialize` collects the click listeners, the connection handler and the state
 * subscription in `_lifetime`, and `Dispose` ends them together. Between the two, the private
 * methods keep the seat maps and the views in agreement.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/container/initializable.h"
#include "foundation/async/composite_disposable.h"
#include "multiplayer/connection/connection_followers.h"
#include "multiplayer/lobby_screen/lobby_screen_view.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
class PopupPresenter;
} // namespace ovelin::foundation

namespace ovelin::multiplayer {

class LobbyState;
class Peer;
struct SelfPlayer;

/// The lobby's own place and its three seats. Every device seats the others by itself, in the
/// order of its lobby state; only the locks are shared.
class ConnectedPlayersPanel final : public Shared,
                                    public HostConnectionFollower,
                                    public IInitializable,
                                    public IDisposable {
public:
    ConnectedPlayersPanel(std::shared_ptr<LobbyState> lobbyState,
                          const std::shared_ptr<IPlayersPanelView>& view,
                          std::shared_ptr<SelfPlayer> selfPlayer, std::shared_ptr<Peer> peer,
                          std::shared_ptr<foundation::PopupPresenter> popupPresenter,
                          std::shared_ptr<foundation::LocalizationBehaviour> localization);

    void Initialize() override;
    void Dispose() override { _lifetime.Dispose(); }

    /// While there are fewer players than unlocked seats.
    bool CanPlayerConnect(QuilHost& host, const IRemotePlayer& remotePlayer) override;

private:
    void SwitchSelfPlayerCell();
    void InvalidateSelfPlayerCell();
    SceneObject& CreateCellView(rules::CellType cellType, SceneObject& parent) const;
    void OnLockPressed(int placeId);
    // Flips the lock in either direction; does nothing once the panel is disposed or the peer is
    // inactive.
    void ToggleLock(int placeId);
    bool IsOccupied(const Handle<PlayerPlaceView>& place) const;
    void OnLobbyStateChanged();
    void FreeDesertedPlaces();
    void SeatNewcomers();
    // Without a cell type the seat is emptied.
    void ShowCell(PlayerPlaceView& place, std::optional<rules::CellType> cellType) const;
    void ShowLock(PlayerPlaceView& place) const;

    // Also serves as the sign that the panel is finished, for a popup answer that arrives late.
    foundation::CompositeDisposable _lifetime;
    std::shared_ptr<LobbyState> _lobbyState;
    Handle<IPlayersPanelView> _view;
    std::shared_ptr<SelfPlayer> _selfPlayer;
    std::shared_ptr<Peer> _peer;
    std::shared_ptr<foundation::PopupPresenter> _popupPresenter;
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    // Filled by the constructor with seats 1, 2 and 3, and not added to or reduced afterwards.
    std::map<int, Handle<PlayerPlaceView>> _placesById;
    // Holds the other players who have a seat, three at most, and no seat twice, since only
    // unoccupied ones are given out. It is local to this device and can differ from another peer's
    // seating.
    std::map<std::string, Handle<PlayerPlaceView>> _busyPlacesByPeerId;
};

} // namespace ovelin::multiplayer
