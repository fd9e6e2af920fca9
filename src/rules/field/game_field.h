#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/memory/counted.h"
#include "engine/core/memory/pooled_vector.h"
#include "rules/field/rounds_counter.h"
#include "rules/field/sockets.h"
#include "rules/players/player_chain.h"
#include "rules/residents/socket_resident.h"

namespace ovelin::rules {

class BasicCell;
class ICellViewFactory;

/// The state of one game's board: who stands where, whose turn it is, and the counters.
///
/// Pointers to residents are good until the field next changes; keep a `Ref` for longer.
class GameField final : public Counted, public IRoundsCounter, public IDisposable {
public:
    /// An empty board. With a null factory its residents get no views.
    GameField(std::shared_ptr<ICellViewFactory> cellViewFactory, Ref<rules::PlayerChain> chain,
              std::shared_ptr<const rules::Sockets> sockets, GameMode gameMode);
    ~GameField() override;

    /// A copy without views or subscribers, for a clone of this field's chain. Its players list
    /// their cells in the order of `GetAllResidents`, which need not be their order here.
    Ref<GameField> Clone(Ref<rules::PlayerChain> chain) const;

    /// Lets go of the view factory: an action that outlasts the match makes no more views.
    void Dispose() override;
    bool IsDisposed() const { return _isDisposed; }

    const rules::Sockets& Sockets() const { return *_sockets; }
    ICellViewFactory& CellViewFactory() const;
    /// Whether a puzzle player may move the cells of every puzzle player.
    bool FreeMovesInPuzzleMode() const { return _gameMode == GameMode::Puzzle; }

    rules::PlayerChain& PlayerChain() const { return *_playerChain; }
    Player& CurrentPlayer() const { return _playerChain->Current(); }
    /// Every player once, starting with the current one.
    rules::PlayerChain::Ring Players() const { return _playerChain->EnumerateFromCurrent(); }

    int CurrentRound() const override { return _currentRound; }
    int CurrentAction() const override { return _currentAction; }
    Event<RoundChangedEventArgs>& RoundChanged() override { return _roundChanged; }
    /// Begins a turn. Raises `RoundChanged` when the round differs.
    void SetCurrentRoundAndAction(int currentRound, int currentAction);

    /// Takes the place of whatever stands in the resident's socket. Throws `std::out_of_range`
    /// when that socket or the resident's owner is not in the game.
    void Add(Ref<ISocketResident> resident);
    /// Does nothing when the resident is not on the field.
    void Remove(const ISocketResident& resident);

    ISocketResident* TryGetResidentBySocket(int socketId) const {
        const auto index = static_cast<std::size_t>(socketId);
        return index < _residentsBySocket.size() ? _residentsBySocket[index] : nullptr;
    }
    /// Null when the socket is empty or holds another kind of resident.
    template <class T>
    T* TryGetResidentBySocket(int socketId) const {
        ISocketResident* resident = TryGetResidentBySocket(socketId);
        return resident ? resident->As<T>() : nullptr;
    }
    /// Null when the socket is empty. Throws `InvalidCastError` for another kind of resident.
    template <class T>
    T* GetResidentBySocket(int socketId) const {
        return CanMoveIntoSocket(socketId) ? nullptr : &RequireResident<T>(socketId);
    }
    /// Like `GetResidentBySocket`, but an empty socket throws `InvalidOperationError`.
    template <class T>
    T& RequireResident(int socketId) const {
        T* resident = TryGetResidentBySocket<T>(socketId);
        if (!resident) FailWithout(T::ClassKind, socketId);
        return *resident;
    }

    bool CanMoveIntoSocket(int socketId) const { return !TryGetResidentBySocket(socketId); }
    bool HasFreeSocket() const { return ResidentsCount() < _sockets->Count(); }
    /// In the order of the graph.
    PooledVector<int> GetFreeSocketIds() const;
    PooledVector<int> GetNearFreeSocketIds(int socketId) const;
    /// Calls `visit`, which must not change the field, with each free socket at distance 1.
    template <class Visit>
    void ForEachFreeNearSocket(int socketId, Visit visit) const {
        ForEachFree(_sockets->GetNearSocketIds(socketId), visit);
    }
    /// The same at distance 2.
    template <class Visit>
    void ForEachFreeDistantSocket(int socketId, Visit visit) const {
        ForEachFree(_sockets->GetDistantSocketIds(socketId), visit);
    }

    /// In the order of adding, except that a newcomer takes the place of the latest to leave.
    PooledVector<ISocketResident*> GetAllResidents() const;
    /// By ascending socket id.
    PooledVector<IIndependentCell*> GetIndependentCells() const;
    /// In the order of adding. Throws `std::out_of_range` for an unknown player.
    std::span<BasicCell* const> GetPlayerBasicCells(int playerId) const {
        for (const auto& [id, cells] : _cellsByPlayer) {
            if (id == playerId) return cells;
        }
        FailUnknownPlayer(playerId);
    }
    std::span<BasicCell* const> GetCurrentPlayerBasicCells() const {
        return GetPlayerBasicCells(CurrentPlayer().Id());
    }

    int MoveModifiersCount() const { return _moveModifiersCount; }
    int IndependentCellsCount() const { return _independentCellsCount; }

    /// Remembers, until the next turn begins, that a frozen socket thaws.
    void MarkThawing(int socketId) { _thawingSocketIds.push_back(socketId); }
    bool IsThawing(int socketId) const;

    /// A text that two boards share when the same kinds and owners stand in the same sockets.
    std::string GetState() const;

private:
    struct PlayerCells {
        int PlayerId;
        PooledVector<BasicCell*> Cells;
    };

    int ResidentsCount() const { return static_cast<int>(_slots.size() - _freeSlots.size()); }
    PooledVector<BasicCell*>& CellsOf(int playerId);
    /// `socketIds` must come from the graph.
    template <class Visit>
    void ForEachFree(std::span<const int> socketIds, Visit visit) const {
        ISocketResident* const* residents = _residentsBySocket.data();
        for (const int id : socketIds) {
            if (!residents[id]) visit(id);
        }
    }
    void RequirePlayer(int playerId) const { static_cast<void>(GetPlayerBasicCells(playerId)); }
    void PutInNewSlot(Ref<ISocketResident> resident);
    void Enter(ISocketResident& resident, int slot);
    void Count(ISocketResident& resident, int change);
    PooledVector<int> FreeAmong(std::span<const int> socketIds) const;
    [[noreturn]] static void FailUnknownPlayer(int playerId);
    [[noreturn]] void FailWithout(ResidentKind wanted, int socketId) const;

    std::shared_ptr<ICellViewFactory> _cellViewFactory;
    Ref<rules::PlayerChain> _playerChain;
    std::shared_ptr<const rules::Sockets> _sockets;
    GameMode _gameMode;
    bool _isDisposed = false;

    PooledVector<ISocketResident*> _residentsBySocket;
    /// Owns the residents and gives them their order. A slot is null while it is free.
    PooledVector<Ref<ISocketResident>> _slots;
    PooledVector<int> _freeSlots;
    PooledVector<PlayerCells> _cellsByPlayer;
    PooledVector<int> _thawingSocketIds;
    int _moveModifiersCount = 0;
    int _independentCellsCount = 0;

    int _currentRound = 1;
    int _currentAction = 1;
    Event<RoundChangedEventArgs> _roundChanged;
};

} // namespace ovelin::rules
