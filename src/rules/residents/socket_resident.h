#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/memory/counted.h"
#include "engine/core/routines/routine.h"
#include "rules/actions/action_collector.h"

namespace ovelin::engine {
class SceneObject;
}

namespace ovelin::rules {

class GameField;
class IBombExplodable;
class ICellViewFactory;
class TimeBomb;

/// One for each class of resident, so that telling them apart costs a single comparison.
enum class ResidentKind {
    BasicCell,
    TimeBomb,
    JellyCell,
    SocketBlock,
    BombResistantSocketBlock,
    GreenSocketBlock,
    TeleportSocketEffect,
};

std::string_view NameOf(ResidentKind kind);

/// A resident that acts by itself after every turn.
class IIndependentCell {
public:
    /// Each phase has ended before the next begins.
    enum class Phase { Bombs, Others };

    virtual Phase ActingPhase() const { return Phase::Others; }
    virtual Routine Act(GameField& field) = 0;

protected:
    ~IIndependentCell() = default;
};

/// A resident that offers further actions to the cells within a jump of it.
class IMoveModifier {
public:
    /// The targets need not be free.
    virtual ActionList GetPossibleActions(const GameField& field, int sourceSocketId) const = 0;

protected:
    ~IMoveModifier() = default;
};

/// Whatever stands in a socket. One whose view is missing or destroyed plays by the same rules,
/// only without delay.
class ISocketResident : public Counted {
public:
    ResidentKind Kind() const { return _kind; }
    int SocketId() const { return _socketId; }
    /// Nothing for a neutral resident.
    std::optional<int> PlayerId() const { return _playerId; }

    /// The object of its view, or null.
    virtual SceneObject* View() const = 0;
    /// A copy without a view, on no field yet.
    virtual Ref<ISocketResident> Clone() const = 0;
    /// Adds a copy with a new view to `field`.
    virtual void CloneIn(GameField& field, ICellViewFactory& factory) const = 0;
    /// Whether the other is of the same class and in the same state, views aside.
    virtual bool Equals(const ISocketResident& other) const {
        return _kind == other._kind && _socketId == other._socketId && _playerId == other._playerId;
    }

    /// Null for a resident of another class.
    template <class T>
    T* As() {
        return _kind == T::ClassKind ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* As() const {
        return _kind == T::ClassKind ? static_cast<const T*>(this) : nullptr;
    }
    virtual IBombExplodable* AsBombExplodable() { return nullptr; }
    virtual IIndependentCell* AsIndependentCell() { return nullptr; }
    virtual IMoveModifier* AsMoveModifier() { return nullptr; }

protected:
    ISocketResident(ResidentKind kind, int socketId, std::optional<int> playerId)
        : _kind(kind), _socketId(socketId), _playerId(playerId) {}

    /// Only while it is off the field, which files it under both.
    void SetSocketAndOwner(int socketId, int playerId) {
        _socketId = socketId;
        _playerId = playerId;
    }

private:
    friend class GameField;

    ResidentKind _kind;
    int _socketId;
    std::optional<int> _playerId;
    /// Its place in the order of its field.
    int _slot = 0;
};

/// A resident that the blast of a neighbouring bomb destroys.
class IBombExplodable : public ISocketResident {
public:
    IBombExplodable* AsBombExplodable() final { return this; }

    /// Ends with the resident off the field. It is stepped in lock-step with the rest of the
    /// blast, which may cut its waits short.
    virtual Routine ExplodeByBomb(TimeBomb& bomb, GameField& field) = 0;

    /// True for the first blast that asks: of two bombs that go off together, one destroys it.
    bool TryClaimForBlast() { return !std::exchange(_isBlasted, true); }

protected:
    using ISocketResident::ISocketResident;

private:
    bool _isBlasted = false;
};

} // namespace ovelin::rules
