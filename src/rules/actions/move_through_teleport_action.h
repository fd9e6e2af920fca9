/*
 * Describes a trip through two teleports as four socket ids and a flag, a plain value that
 * `GameAction` can hold beside the other kinds. The cell leaves the source socket, enters the
 * source teleport, comes out of the target teleport and lands in the target socket. The flag
 * decides between copying and moving, and with it the priority.
 */
#pragma once

#include "rules/actions/action_basics.h"

namespace ovelin::rules {

/// A cell, or its offspring, enters one teleport and lands next to another.
class MoveThroughTeleportAction {
public:
    static constexpr std::string_view TypeName = "MoveThroughTeleportAction";

    MoveThroughTeleportAction() = default;
    // Both cell sockets come before both teleports here, unlike in the fields. All four are ints,
    // so swapped arguments still compile.
    MoveThroughTeleportAction(int sourceSocketId, int targetSocketId, int sourceTeleportSocketId,
                              int targetTeleportSocketId, bool reproduct)
        : _sourceSocketId(sourceSocketId),
          _sourceTeleportSocketId(sourceTeleportSocketId),
          _targetSocketId(targetSocketId),
          _targetTeleportSocketId(targetTeleportSocketId),
          _reproduct(reproduct) {}

    int SourceSocketId() const { return _sourceSocketId; }
    int SourceTeleportSocketId() const { return _sourceTeleportSocketId; }
    int TargetTeleportSocketId() const { return _targetTeleportSocketId; }
    int TargetSocketId() const { return _targetSocketId; }
    bool Reproduct() const { return _reproduct; }
    bool SwitchPlayer() const { return true; }
    // Into the same socket, a teleport reproduction (1) wins over a jump (2), but a jump wins over
    // a teleport move (3).
    int Priority() const {
        return _reproduct ? ActionPriority::TeleportReproduction : ActionPriority::TeleportMove;
    }

    Routine ExecuteIn(GameField& field, const IExecutor& executor) const;

    /// Compares the four sockets, from which `Reproduct` follows.
    bool operator==(const MoveThroughTeleportAction& other) const;
    int GetHashCode() const;
    void Fields(FieldList& fields);

private:
    int _sourceSocketId = 0;
    int _sourceTeleportSocketId = 0;
    int _targetSocketId = 0;
    int _targetTeleportSocketId = 0;
    bool _reproduct = false;
};

} // namespace ovelin::rules
