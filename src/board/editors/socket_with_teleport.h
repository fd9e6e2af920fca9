#pragma once

#include "board/editors/socket_editors.h"

namespace ovelin::board {

/// A teleport, which is linked with every other one of its group.
class SocketWithTeleport final : public Component, public IOverlayMarker, public ICellSocketEditor {
public:
    rules::TeleportGroup Group = rules::TeleportGroup::Blue;

    /// Throws `ArgumentOutOfRangeError` for a value that is no group.
    static Color GetGroupColor(rules::TeleportGroup teleportGroup);

    /// Draws a link to every teleport of its group.
    void HiglightExits(IOverlay& overlay) const;

    void DrawOverlay(IOverlay& overlay) override;
    void DrawSelectedOverlay(IOverlay& overlay) override { HiglightExits(overlay); }
    void Fields(FieldList& fields) override;
};

} // namespace ovelin::board
