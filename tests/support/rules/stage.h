#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/views/cell_view_factory.h"
#include "support/boards/board_shapes.h"

namespace ovelin::test {

/// Stands in for everything that is seen of a game, in the current world. Its views show nothing,
/// but take time, come and go like real ones, and write down what they are asked.
class Stage final : public Shared, public rules::ICellViewFactory {
public:
    /// How many frames the next animation takes.
    std::function<int()> NextDuration = [] { return 3; };
    /// The sockets whose occupancy highlight is on.
    std::map<int, rules::CellType> PaintedSockets;

    /// Gives each socket a view, whose centre has the socket's id for its x.
    BoardShape WithViews(BoardShape shape);

    /// Lines such as "cell3 MakeLongMove 5". A view is named after the socket where it was made.
    std::vector<std::string> TakeJournal() { return std::exchange(_journal, {}); }
    void Write(std::string line) { _journal.push_back(std::move(line)); }

    /// The views of residents, and jelly markers, that have not been destroyed.
    std::vector<SceneObject*> LivingViews() const;
    /// As at the end of a match.
    void DestroyViews() const;

    Handle<rules::IOvelinView> CreateBasicCellView(Socket socket, int playerId) override;
    Handle<rules::IBombCellView> CreateBombCellView(Socket socket, int lifetime) override;
    Handle<rules::ISocketFreezingView> CreateSocketFreezingView(Socket socket,
                                                                int lifetime) override;
    Handle<rules::ISocketBlockView> CreateSocketBlockView(Socket socket) override;
    Handle<rules::IBombResistantSocketBlockView> CreateBombResistantSocketBlockView(
        Socket socket) override;
    Handle<rules::IJellyView> CreateJelly(Socket socket) override;
    Handle<rules::ITeleportSocketView> CreateTeleportView(Socket socket,
                                                          rules::TeleportGroup group) override;

    /// A new object for a view.
    SceneObject& CreateObject(std::string_view kind, int socketId);

private:
    std::vector<std::string> _journal;
    std::vector<Handle<SceneObject>> _views;
};

} // namespace ovelin::test
