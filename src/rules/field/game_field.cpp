#include "rules/field/game_field.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "rules/field/socket_ids.h"
#include "rules/residents/basic_cell.h"
#include "rules/views/cell_view_factory.h"

namespace ovelin::rules {

GameField::GameField(std::shared_ptr<ICellViewFactory> cellViewFactory,
                     Ref<rules::PlayerChain> chain, std::shared_ptr<const rules::Sockets> sockets,
                     GameMode gameMode)
    : _cellViewFactory(std::move(cellViewFactory)),
      _playerChain(std::move(chain)),
      _sockets(std::move(sockets)),
      _gameMode(gameMode),
      _places(_sockets->TableSize()) {
    // Room for a full board, so that no list has to grow in the middle of a search.
    const int capacity = _sockets->Count();
    _slots.reserve(capacity);
    _cellsByPlayer.reserve(_playerChain->Count());
    for (const Player& player : Players()) {
        _cellsByPlayer.push_back({.PlayerId = player.Id()});
        _cellsByPlayer.back().Cells.reserve(capacity);
    }
}

GameField::~GameField() = default;

Ref<GameField> GameField::Clone(Ref<rules::PlayerChain> chain) const {
    auto clone = MakeRef<GameField>(nullptr, std::move(chain), _sockets, _gameMode);
    clone->_currentRound = _currentRound;
    clone->_currentAction = _currentAction;
    for (const auto& resident : _slots) {
        if (resident) clone->Add(resident->Clone());
    }
    return clone;
}

void GameField::Dispose() {
    _isDisposed = true;
    _cellViewFactory.reset();
}

ICellViewFactory& GameField::CellViewFactory() const {
    return _cellViewFactory ? *_cellViewFactory : NullCellViewFactory::Instance();
}

void GameField::SetCurrentRoundAndAction(int currentRound, int currentAction) {
    _thawingSocketIds.clear();
    _currentAction = currentAction;
    if (currentRound == _currentRound) return;

    const int previousRound = std::exchange(_currentRound, currentRound);
    _roundChanged.Raise({.PreviousRound = previousRound, .CurrentRound = currentRound});
}

void GameField::Add(Ref<ISocketResident> resident) {
    ISocketResident& added = *resident;
    _sockets->Require(added.SocketId());
    Place& place = _places[added.SocketId()];
    if (place.Resident) Remove(*place.Resident);

    if (auto* cell = added.As<BasicCell>()) {
        _cellsByPlayer[IndexOfPlayer(cell->OwnerId())].Cells.push_back(cell);
    } else {
        if (const auto ownerId = added.PlayerId()) IndexOfPlayer(*ownerId);
        Count(added, +1);
    }
    place = {&added, PutInSlot(std::move(resident))};
}

void GameField::Remove(const ISocketResident& resident) {
    if (TryGetResidentBySocket(resident.SocketId()) != &resident) return;
    const Place place = std::exchange(_places[resident.SocketId()], {});

    if (auto* cell = place.Resident->As<BasicCell>()) {
        auto& cells = _cellsByPlayer[IndexOfPlayer(cell->OwnerId())].Cells;
        cells.erase(std::ranges::find(cells, cell));
    } else {
        Count(*place.Resident, -1);
    }
    _freeSlots.push_back(place.Slot);
    _slots[place.Slot] = nullptr;
}

PooledVector<int> GameField::GetFreeSocketIds() const {
    return FreeAmong(_sockets->SocketIds());
}

PooledVector<int> GameField::GetNearFreeSocketIds(int socketId) const {
    return FreeAmong(_sockets->GetNearSocketIds(socketId));
}

PooledVector<ISocketResident*> GameField::GetAllResidents() const {
    PooledVector<ISocketResident*> residents;
    residents.reserve(_slots.size());
    for (const auto& resident : _slots) {
        if (resident) residents.push_back(resident.Get());
    }
    return residents;
}

PooledVector<IIndependentCell*> GameField::GetIndependentCells() const {
    PooledVector<IIndependentCell*> cells;
    cells.reserve(_independentCellsCount);
    for (const Place& place : _places) {
        if (!place.Resident) continue;
        if (IIndependentCell* cell = place.Resident->AsIndependentCell()) cells.push_back(cell);
    }
    return cells;
}

bool GameField::IsThawing(int socketId) const {
    return ContainsId(_thawingSocketIds, socketId);
}

std::string GameField::GetState() const {
    std::string state;
    for (const Place& place : _places) {
        if (!place.Resident) continue;
        if (!state.empty()) state += '|';
        state +=
            fmt::format("{}, {}, ", place.Resident->SocketId(), NameOf(place.Resident->Kind()));
        if (const auto ownerId = place.Resident->PlayerId()) state += std::to_string(*ownerId);
    }
    return state;
}

std::size_t GameField::PutInSlot(Ref<ISocketResident> resident) {
    if (_freeSlots.empty()) {
        _slots.push_back(std::move(resident));
        return _slots.size() - 1;
    }
    const std::size_t slot = _freeSlots.back();
    _freeSlots.pop_back();
    _slots[slot] = std::move(resident);
    return slot;
}

void GameField::Count(ISocketResident& resident, int change) {
    if (resident.AsMoveModifier()) _moveModifiersCount += change;
    if (resident.AsIndependentCell()) _independentCellsCount += change;
}

PooledVector<int> GameField::FreeAmong(std::span<const int> socketIds) const {
    PooledVector<int> freeIds;
    freeIds.reserve(socketIds.size());
    for (const int id : socketIds) {
        if (CanMoveIntoSocket(id)) freeIds.push_back(id);
    }
    return freeIds;
}

void GameField::FailUnknownPlayer(int playerId) {
    throw std::out_of_range(fmt::format("The game has no player {}", playerId));
}

void GameField::FailWithout(ResidentKind wanted, int socketId) const {
    if (const ISocketResident* found = TryGetResidentBySocket(socketId)) {
        throw InvalidCastError(fmt::format("Socket {} holds a {}, not a {}", socketId,
                                           NameOf(found->Kind()), NameOf(wanted)));
    }
    throw InvalidOperationError(fmt::format("Socket {} holds no {}", socketId, NameOf(wanted)));
}

} // namespace ovelin::rules
