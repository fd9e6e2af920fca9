#pragma once

#include <span>
#include <vector>

#include "board/sockets/highligh_parameters.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "rules/views/socket_view.h"

namespace ovelin::engine {
class LineRenderer;
class MeshRenderer;
} // namespace ovelin::engine

namespace ovelin::board {

class SocketIcon;
class SocketPaint;

/// Stands for a socket everywhere in the game. It is on the child "Socket View" of the socket's
/// object, together with the collider and the editors that say what the socket begins with.
///
/// A file names its neighbours by their ids, so the sockets of a board share a top object.
class SocketView final : public Component, public rules::ISocketView {
public:
    using HighlighParameters = board::HighlighParameters;

    int SocketId = 0;
    /// By which the authoring tools know it: its `SocketId` as loaded, or at random for a new one.
    int ViewSocketId = 0;
    /// The outline, in the socket's own space.
    std::vector<Vec3> AnchorPoints;

    /// In the world.
    Vec3 Center() const;
    Vec3 GetCenter() const override { return Center(); }
    /// The outline turned and scaled as it is in the world, but around the origin.
    std::vector<Vec3> TranslatedPoints() const;

    /// A hole is no part of the game, and vanishes in its third frame.
    bool IsHole() const;
    /// Holes included.
    const std::vector<Handle<SocketView>>& NearbySockets() const { return _nearbySockets; }
    /// Without the holes.
    std::vector<SocketView*> GetNearbySockets() const;
    void SetNearbySocketRange(std::span<SocketView* const> views);

    /// Replaces the highlight. Its fill has sorting order 0 and its border 1.
    void HighlighTo(const HighlighParameters& parameters);
    void ResetHighlighting();

    /// Marks it as a target, in the highlight's colour. Does nothing while the mark is shown.
    void PaintDefault(const HighlighParameters& parameters);
    void SwitchOffPaint();
    /// A cell of the player who must hold this socket has arrived, or has left.
    void TurnOnOccuppyHighlight(rules::CellType cellType) override;
    void TurnOffOccuppyHighlight() override;

    /// Plays the defeat outline once, on the interface's layer, which keeps its colours.
    void HighlighAsLoose();

    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine VanishIfHole();
    LineRenderer& ShowLine(Handle<LineRenderer>& line);
    void ShowIcon(const ObjectTemplate& source);
    Routine RemoveIcon(Handle<SocketIcon> icon);
    SocketPaint* Paint();
    Routine PlayDefeatOutline();

    std::vector<int> _nearbyIds;
    std::vector<Handle<SocketView>> _nearbySockets;
    Handle<LineRenderer> _highlightLine;
    Handle<LineRenderer> _defeatLine;
    Handle<SocketIcon> _icon;
    Handle<SocketPaint> _paint;
    RoutineHandle _defeat;
};

} // namespace ovelin::board
