/*
 * Draws the lobby's players on the own place and on three numbered seats. Changes of the lobby
 * state lead to `OnLobbyStateChanged`, which takes over the locks, frees and fills seats, and then
 * redraws them. `_busyPlacesByPeerId` is the sole record of who sits where, and a seat counts as
 * occupied exactly while it is a value in that map. A pressed lock goes to `LobbyState` first and
 * is then drawn by the same route.
 */
#include "multiplayer/lobby_screen/connected_players_panel.h"

#include <algorithm>

#include <fmt/core.h>

#include "cellviews/living/ovelin_view.h"
#include "engine/core/error.h"
#include "engine/render/renderer.h"
#include "foundation/helpers/object_helpers.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/popups/popup_presenter.h"
#include "foundation/screens/button_on_click_adder.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby/lobby_state.h"
#include "multiplayer/lobby/self_player.h"
#include "multiplayer/lobby_screen/basic_cell_view_factory.h"
#include "multiplayer/peers/quil_host.h"

namespace ovelin::multiplayer {

namespace {

using foundation::ButtonOnClickAdder::AddClickListener;
using rules::CellType;

constexpr float CellScale = 50;
constexpr int CellSortingOrder = 1;

} // namespace

// The keys 1 to 3 are the ids that `PlayerPlace` carries between peers. As the map is ordered,
// seat 1 is filled first.
ConnectedPlayersPanel::ConnectedPlayersPanel(
    std::shared_ptr<LobbyState> lobbyState, const std::shared_ptr<IPlayersPanelView>& view,
    std::shared_ptr<SelfPlayer> selfPlayer, std::shared_ptr<Peer> peer,
    std::shared_ptr<foundation::PopupPresenter> popupPresenter,
    std::shared_ptr<foundation::LocalizationBehaviour> localization)
    : _lobbyState(std::move(lobbyState)),
      _view(*view),
      _selfPlayer(std::move(selfPlayer)),
      _peer(std::move(peer)),
      _popupPresenter(std::move(popupPresenter)),
      _localization(std::move(localization)),
      _placesById{{1, view->Player1()}, {2, view->Player2()}, {3, view->Player3()}} {}

void ConnectedPlayersPanel::Initialize() {
    const auto isOffline = [this] { return !_peer->IsActive(); };
    _view->SelfPlayer().NameLabel->SetText(_selfPlayer->ShownName());
    InvalidateSelfPlayerCell();
    _lifetime.Add(AddClickListener(
        *_view->SelfPlayer().ChangeCellButton, [this] { SwitchSelfPlayerCell(); }, {}, isOffline));

    for (const auto& [id, place] : _placesById) {
        // Remembers the unlocked look before `ShowLock` can overwrite the picture, so this loop
        // has to run before the first `OnLobbyStateChanged`.
        place->NormalSprite = place->SocketImage->Picture;
        place->NameLabel->SetText("");
        _lifetime.Add(
            AddClickListener(*place->LockUnlockButton,
                             std::bind_front(&ConnectedPlayersPanel::OnLockPressed, this, id)));
    }
    _lifetime.Add(_peer->AddHostConnectionHandler(Share(*this)));
    _lifetime.Add(_lobbyState->Changed.Subscribe([this] { OnLobbyStateChanged(); }));
    // The lobby state may already hold players or locks from before the subscription, so the first
    // drawing is started by hand.
    OnLobbyStateChanged();
}

// With one of the three seats locked, two are open, and a newcomer is admitted while the host
// counts 0 or 1 players.
bool ConnectedPlayersPanel::CanPlayerConnect(QuilHost& host,
                                             const IRemotePlayer& /*remotePlayer*/) {
    // The host's count includes those who were admitted a moment ago, and have no seat yet.
    return host.ConnectedPlayersCount() <
           std::ranges::count_if(
               _placesById, [](const auto& entry) { return !entry.second->IsLocked; });
}

void ConnectedPlayersPanel::SwitchSelfPlayerCell() {
    // Without this test, the choice below would quietly turn an unknown cell into `Good`.
    if (!_selfPlayer->Cell()) throw ArgumentOutOfRangeError("current");
    _selfPlayer->CellType =
        static_cast<int>(_selfPlayer->Cell() == CellType::Good ? CellType::Bad : CellType::Good);
    // Reads the cell type from the profile, so it must follow the assignment.
    InvalidateSelfPlayerCell();
    _selfPlayer->Save();
    _lobbyState->SendSelfPlayerUpdated();
}

void ConnectedPlayersPanel::InvalidateSelfPlayerCell() {
    SelfPlayerPlaceView& place = _view->SelfPlayer();
    foundation::SelfDestroy(place.CellView);
    // `value` throws for a profile whose cell is neither `Good` nor `Bad`. `SelfPlayer::Load`
    // returns no such profile.
    place.CellView = CreateCellView(_selfPlayer->Cell().value(), *place.CellPlaceHolder);
}

// Leaves any earlier cell under `parent` alone; both callers destroy theirs first.
SceneObject& ConnectedPlayersPanel::CreateCellView(CellType cellType, SceneObject& parent) const {
    SceneObject& cell = BasicCellViewFactory::CreateCell(parent, cellType).Object();
    cell.GetTransform().SetLocalPosition(Vec3(0));
    cell.GetTransform().SetLocalScale({CellScale, CellScale, 0});
    cell.Layer = _view->Layer();
    cell.RequireComponentInChildren<Renderer>().SortingOrder = CellSortingOrder;
    return cell;
}

void ConnectedPlayersPanel::OnLockPressed(int placeId) {
    const Handle<PlayerPlaceView>& place = _placesById.at(placeId);
    // Only locking an occupied seat needs the question. Unlocking, or locking an empty seat,
    // happens at once.
    if (place->IsLocked || !IsOccupied(place)) return ToggleLock(placeId);

    const auto& texts = *_localization->Localization();
    // The answer comes later, so the callback holds a shared reference that keeps the panel alive
    // until then. `ToggleLock` checks whether the answer still matters.
    _popupPresenter->Show(
        fmt::format(fmt::runtime(texts.Lobby_KickQuestion), place->NameLabel->GetText()),
        texts.Common_No, {}, texts.Common_Yes,
        [self = Share(*this), placeId] { self->ToggleLock(placeId); });
}

void ConnectedPlayersPanel::ToggleLock(int placeId) {
    // The question may outlast the lobby.
    if (_lifetime.IsDisposed() || !_peer->IsActive()) return;
    PlayerPlaceView& place = *_placesById.at(placeId);
    _lobbyState->ChangePlaceLock(placeId, !place.IsLocked);
    // `ChangePlaceLock` sends the new lock but does not raise `Changed`, so the panel has to
    // redraw itself here.
    OnLobbyStateChanged();
}

bool ConnectedPlayersPanel::IsOccupied(const Handle<PlayerPlaceView>& place) const {
    return std::ranges::any_of(_busyPlacesByPeerId,
                               [&](const auto& entry) { return entry.second == place; });
}

void ConnectedPlayersPanel::OnLobbyStateChanged() {
    for (const PlayerPlace& lock : _lobbyState->Data().Places) {
        const auto place = _placesById.find(lock.Id);
        // Lock ids can come from the host's message, so one that names no seat here is skipped.
        if (place != _placesById.end()) place->second->IsLocked = lock.IsLocked;
    }
    // The order matters: the locks above decide which seats may be given out, and a seat deserted
    // in this same change must be free before newcomers are placed.
    FreeDesertedPlaces();
    SeatNewcomers();

    for (const auto& [peerId, place] : _busyPlacesByPeerId) {
        // The lookup cannot give null here: `FreeDesertedPlaces` has dropped the ids that left,
        // and `SeatNewcomers` adds only ids taken from the lobby state.
        const ConnectedPlayer& player = *(*_lobbyState)[peerId];
        place->NameLabel->SetText(player.ShownName());
        ShowCell(*place, player.Cell());
    }
    // Comes after the seating, because the labels depend on who is seated by now.
    for (const auto& [id, place] : _placesById) ShowLock(*place);
}

void ConnectedPlayersPanel::FreeDesertedPlaces() {
    std::erase_if(_busyPlacesByPeerId, [this](const auto& entry) {
        if ((*_lobbyState)[entry.first]) return false;
        entry.second->NameLabel->SetText("");
        // The entry is still in the map while this predicate runs, so the seat would still count
        // as occupied. The labels are therefore left to `ShowLock`.
        ShowCell(*entry.second, std::nullopt);
        return true;
    });
}

void ConnectedPlayersPanel::SeatNewcomers() {
    for (const std::string& peerId : _lobbyState->OtherPeerIds()) {
        // A seated player keeps the seat, even if the order in the lobby state changes.
        if (_busyPlacesByPeerId.contains(peerId)) continue;
        // Picks the lowest seat that is neither locked nor taken: with seat 1 taken and seat 2
        // locked, the newcomer gets seat 3.
        const auto free = std::ranges::find_if(_placesById, [this](const auto& entry) {
            return !entry.second->IsLocked && !IsOccupied(entry.second);
        });
        // No seat becomes free during this loop, so the remaining newcomers would fail too. They
        // are tried again at the next change.
        if (free == _placesById.end()) return;
        _busyPlacesByPeerId.emplace(peerId, free->second);
    }
}

void ConnectedPlayersPanel::ShowCell(PlayerPlaceView& place,
                                     std::optional<CellType> cellType) const {
    // Stores the new type and compares the old one in a single step. An unchanged cell is kept,
    // where it would otherwise be destroyed and rebuilt on each lobby change.
    if (std::exchange(place.CellType, cellType) == cellType) return;
    foundation::SelfDestroy(place.CellView);
    place.CellView = cellType ? &CreateCellView(*cellType, place.SocketImage->Object()) : nullptr;
}

void ConnectedPlayersPanel::ShowLock(PlayerPlaceView& place) const {
    place.SocketImage->Picture = place.IsLocked ? place.DisabledSpite : place.NormalSprite;
    // An occupied seat shows neither label, although its picture still tells whether it is locked.
    const bool isEmpty = !IsOccupied(place);
    place.FreeLabel->SetActive(isEmpty && !place.IsLocked);
    place.LockedLabel->SetActive(isEmpty && place.IsLocked);
}

} // namespace ovelin::multiplayer
