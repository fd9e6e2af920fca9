#pragma once

#include <optional>

#include "engine/core/namespace.h"

namespace ovelin::board {

class SocketView;

/// Answers the touches that were let through.
class ISocketTouchHandler {
public:
    virtual ~ISocketTouchHandler() = default;

    /// Null for a press beside the board.
    virtual void HandleTouchDown(SocketView* view) = 0;
    virtual void HandleTouchUp(SocketView& view) = 0;
};

/// Decides whether a touch counts at all.
class ISocketTouchBlocker {
public:
    virtual ~ISocketTouchBlocker() = default;

    /// No id for a press beside the board.
    virtual bool IsTouchDownBlocked(std::optional<int> socketId) = 0;
    virtual bool IsTouchUpBlocked(int socketId) = 0;
};

class IClearSocketHiglight {
public:
    virtual ~IClearSocketHiglight() = default;

    /// Drops the selection without its animation, and all highlights.
    virtual void Clear() = 0;
};

/// What touch input asks of the match around the board, and reports to it.
class ITouchHost {
public:
    virtual ~ITouchHost() = default;

    /// Whether the in-game menu exists. Without it, a press on another player's cell is ignored.
    virtual bool HasInGameMenu() const = 0;
    /// Another player's cell was pressed: the player is to be shown whose turn it is.
    virtual void OnWrongPlayerTouched() = 0;
    /// A pressed cell cannot be moved, whoever owns it.
    virtual void OnTouchRefused() = 0;
    /// A move that was made by touch is about to be performed.
    virtual void OnMoveMade() = 0;
};

} // namespace ovelin::board
