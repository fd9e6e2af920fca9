#pragma once

#include "board/overlay/overlay.h"
#include "engine/scene/component.h"

namespace ovelin::board {

class SocketView;

/// Finds the neighbours of the socket view on or below its object from the board's geometry.
class NearbySocketAdder final : public Component, public IOverlayMarker {
public:
    /// How near another socket must come to this one's outline.
    float DistanceToConnect = 1;
    /// Shows that reach on the overlay.
    bool DrawSpheres = false;

    /// Replaces this socket's list alone; its neighbours keep theirs.
    void SetNearbySockets();

    /// Finds the neighbours of a socket that has an outline, and draws a line to each.
    void DrawSelectedOverlay(IOverlay& overlay) override;
    void Fields(FieldList& fields) override;

private:
    SocketView& View() const;
};

} // namespace ovelin::board
