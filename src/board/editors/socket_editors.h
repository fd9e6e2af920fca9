#pragma once

#include <string>

#include "board/overlay/overlay.h"
#include "engine/scene/component.h"
#include "rules/level/level_enums.h"

// The components that say what a socket begins with. Each sits beside the socket's view and only
// holds data, which the match reads whenever it sets up its field.
namespace ovelin::board {

/// Describes how a socket begins.
class ISocketEditor {
public:
    virtual ~ISocketEditor() = default;
};

/// Says what stands in a socket.
class ICellSocketEditor : public ISocketEditor {};

/// An editor that the overlay shows as an icon at its position.
class SocketMarker : public Component, public IOverlayMarker {
public:
    void DrawOverlay(IOverlay& overlay) override;

protected:
    explicit SocketMarker(std::string_view icon, Color tint = Color::White())
        : _icon(icon), _tint(tint) {}

private:
    std::string_view _icon;
    Color _tint;
};

class SocketHole final : public SocketMarker, public ICellSocketEditor {
public:
    SocketHole() : SocketMarker("SocketHoleGizmo.png") {}
};

class SocketWithBlock final : public SocketMarker, public ICellSocketEditor {
public:
    SocketWithBlock() : SocketMarker("SocketBlockGizmo.png") {}
};

class SocketWithBombResistantBlock final : public SocketMarker, public ICellSocketEditor {
public:
    SocketWithBombResistantBlock() : SocketMarker("BombResistantSocketBlockGizmo.png") {}
};

class SocketWithBomb final : public SocketMarker, public ICellSocketEditor {
public:
    SocketWithBomb() : SocketMarker("Bomb.png") {}

    int MovesBeforeExplosion = 2;

    void Fields(FieldList& fields) override;
};

class SocketWithFreezing final : public SocketMarker, public ICellSocketEditor {
public:
    SocketWithFreezing() : SocketMarker("Freez_normal.png", OverlayColor::Blue) {}

    int Lifetime = 1;

    void Fields(FieldList& fields) override;
};

class SocketWithJelly final : public SocketMarker, public ICellSocketEditor {
public:
    SocketWithJelly() : SocketMarker("Jelly.png") {}

    /// Of the jelly's own generator.
    int RandomSeed = 0;

    void Fields(FieldList& fields) override;
};

/// The base of the editors that belong to a player.
class BelongsToPlayer : public Component, public IOverlayMarker {
public:
    /// The `Name` of one of the level's players.
    std::string PlayerName;
    rules::CellType CellType = rules::CellType::Good;

    /// Draws a cell of its type.
    void DrawOverlay(IOverlay& overlay) override;
    void Fields(FieldList& fields) override;
};

/// A target. It gives the paint its colour; who must hold it is in the level's player records.
class SocketToOccupy final : public BelongsToPlayer, public ISocketEditor {
public:
    /// Changes only its icon.
    bool ForAllPlayers = false;

    void DrawOverlay(IOverlay& overlay) override;
    void Fields(FieldList& fields) override;
};

class SocketWithOvelin final : public BelongsToPlayer, public ICellSocketEditor {
public:
    bool IsSleeping = false;

    void Fields(FieldList& fields) override;
};

class SocketWithSleepOvelin final : public BelongsToPlayer, public ICellSocketEditor {};

} // namespace ovelin::board
