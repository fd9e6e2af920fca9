/*
 * Keeps the board in several views that have to agree: `_slots` owns the residents,
 * `_residentsBySocket` finds them by socket id, and each player's list holds that player's basic
 * cells. `Add` and `Remove` are the ways in and out, and `Enter` does the bookkeeping that
 * `Remove` undoes. Basic cells go into their owner's list, while other residents are tallied by
 * `Count`. Queries read whichever view gives the order they promise.
 */
#include "rules/field/game_field.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "rules/field/socket_ids.h"
#include "rules/residents/basic_cell.h"
#include "rules/views/cell_view_factory.h"

namespace ovelin::rules {

// The table size is read from the member `_sockets`, since the parameter has been moved from by
// then. `_sockets` must therefore stay declared before `_residentsBySocket`.
GameField::GameField(std::shared_ptr<ICellViewFactory> cellViewFactory,
                     Ref<rules::PlayerChain> chain, std::shared_ptr<const rules::Sockets> sockets,
                     GameMode gameMode)
    : _cellViewFactory(std::move(cellViewFactory)),
      _playerChain(std::move(chain)),
      _sockets(std::move(sockets)),
      _gameMode(gameMode),
      _residentsBySocket(_sockets->TableSize()) {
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

// Free slots are skipped, so the copy is packed: residents in slots 0 and 2 land in slots 0 and 1.
// The given chain must know every cell's owner, or `CellsOf` throws.
Ref<GameField> GameField::Clone(Ref<rules::PlayerChain> chain) const {
    auto clone = MakeRef<GameField>(nullptr, std::move(chain), _sockets, _gameMode);
    clone->_currentRound = _currentRound;
    clone->_currentAction = _currentAction;
    for (const auto& resident : _slots) {
        if (resident) clone->PutInNewSlot(resident->Clone());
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

// Both counters are set before the event is raised, so subscribers that read the field see the new
// turn. A new action within the same round raises nothing.
void GameField::SetCurrentRoundAndAction(int currentRound, int currentAction) {
    _thawingSocketIds.clear();
    _currentAction = currentAction;
    if (currentRound == _currentRound) return;

    const int previousRound = std::exchange(_currentRound, currentRound);
    _roundChanged.Raise({.PreviousRound = previousRound, .CurrentRound = currentRound});
}

void GameField::Add(Ref<ISocketResident> resident) {
    // Both checks come before the removal, so a resident that is refused leaves the board as it
    // was.
    _sockets->Require(resident->SocketId());
    if (const auto ownerId = resident->PlayerId()) RequirePlayer(*ownerId);
    if (const auto* previous = _residentsBySocket[resident->SocketId()]) Remove(*previous);

    // Slots are reused from the back: if slot 0 and then slot 1 were freed, the newcomer gets 1. A
    // resident that replaces another takes over the very slot just freed.
    if (_freeSlots.empty()) return PutInNewSlot(std::move(resident));
    const int slot = _freeSlots.back();
    _freeSlots.pop_back();
    Enter(*resident, slot);
    _slots[slot] = std::move(resident);
}

void GameField::Remove(const ISocketResident& resident) {
    // Compares addresses, so an equal resident from a clone, or one already replaced in its
    // socket, removes nothing.
    if (TryGetResidentBySocket(resident.SocketId()) != &resident) return;
    ISocketResident& leaving = *std::exchange(_residentsBySocket[resident.SocketId()], nullptr);

    if (auto* cell = leaving.As<BasicCell>()) {
        auto& cells = CellsOf(cell->OwnerId());
        // Erasing shifts the later cells down and keeps their order. The owner must still be the
        // one the cell entered under, since only that player's list is searched.
        cells.erase(std::ranges::find(cells, cell));
    } else {
        Count(leaving, -1);
    }
    _freeSlots.push_back(leaving._slot);
    // Comes last, because dropping this reference may destroy the resident, and `leaving` and the
    // parameter with it.
    _slots[leaving._slot] = nullptr;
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
    for (ISocketResident* resident : _residentsBySocket) {
        if (!resident) continue;
        if (IIndependentCell* cell = resident->AsIndependentCell()) cells.push_back(cell);
    }
    return cells;
}

bool GameField::IsThawing(int socketId) const {
    return ContainsId(_thawingSocketIds, socketId);
}

// Walks the table by ascending socket id, so the order in which residents arrived does not show in
// the text. A resident without an owner leaves the last part of its entry empty.
std::string GameField::GetState() const {
    std::string state;
    for (ISocketResident* resident : _residentsBySocket) {
        if (!resident) continue;
        if (!state.empty()) state += '|';
        state += fmt::format("{}, {}, ", resident->SocketId(), NameOf(resident->Kind()));
        if (const auto ownerId = resident->PlayerId()) state += std::to_string(*ownerId);
    }
    return state;
}

PooledVector<BasicCell*>& GameField::CellsOf(int playerId) {
    for (auto& [id, cells] : _cellsByPlayer) {
        if (id == playerId) return cells;
    }
    FailUnknownPlayer(playerId);
}

inline void GameField::PutInNewSlot(Ref<ISocketResident> resident) {
    // The current size is the index that `push_back` is about to fill, so `Enter` has to come
    // first.
    Enter(*resident, static_cast<int>(_slots.size()));
    _slots.push_back(std::move(resident));
}

inline void GameField::Enter(ISocketResident& resident, int slot) {
    resident._slot = slot;
    _residentsBySocket[resident.SocketId()] = &resident;
    if (auto* cell = resident.As<BasicCell>()) CellsOf(cell->OwnerId()).push_back(cell);
    else Count(resident, +1);
}

// One resident may count in both tallies. `Enter` and `Remove` must call this for the same
// residents, or the tallies drift.
void GameField::Count(ISocketResident& resident, int change) {
    if (resident.AsMoveModifier()) _moveModifiersCount += change;
    if (resident.AsIndependentCell()) _independentCellsCount += change;
}

PooledVector<int> GameField::FreeAmong(std::span<const int> socketIds) const {
    PooledVector<int> freeIds;
    freeIds.reserve(socketIds.size());
    ForEachFree(socketIds, [&](int id) { freeIds.push_back(id); });
    return freeIds;
}

void GameField::FailUnknownPlayer(int playerId) {
    throw std::out_of_range(fmt::format("The game has no player {}", playerId));
}

// Looks again to tell the two failures apart: another kind of resident is a bad cast, while an
// empty socket or an id outside the table is an invalid operation.
void GameField::FailWithout(ResidentKind wanted, int socketId) const {
    if (const ISocketResident* found = TryGetResidentBySocket(socketId)) {
        throw InvalidCastError(fmt::format("Socket {} holds a {}, not a {}", socketId,
                                           NameOf(found->Kind()), NameOf(wanted)));
    }
    throw InvalidOperationError(fmt::format("Socket {} holds no {}", socketId, NameOf(wanted)));
}

} // namespace ovelin::rules
