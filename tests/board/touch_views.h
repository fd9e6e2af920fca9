#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>

#include "board/sockets/socket_view.h"
#include "engine/scene/world.h"
#include "rules/views/cell_view_factory.h"

namespace ovelin::test {

/// What has happened, in order.
class Journal {
public:
    // Joins entries with a comma and a space: "13 selected" followed by "counted" reads "13
    // selected, counted".
    void Add(const std::string& entry) { _entries += _entries.empty() ? entry : ", " + entry; }
    /// The entries since the last call.
    std::string Take() { return std::exchange(_entries, {}); }

private:
    std::string _entries;
};

/// The view of a cell that shows nothing, and notes its answers to touch under its first socket.
class JournalCellView final : public Component,
                              public rules::IOvelinView,
                              public rules::ISelectableCellView {
public:
    // The id is fixed here and does not follow the cell, so after a jump from 13 to 15 the cell
    // still signs as 13.
    JournalCellView(Journal& journal, int socketId) : _journal(journal), _socketId(socketId) {}

    void OnSelected() override { Note("selected"); }
    void OnDeselected() override { Note("deselected"); }
    void OnCantMove() override { Note("cannot move"); }

    using Socket = Handle<rules::ISocketView>;
    using Teleport = Handle<rules::ITeleportSocketView>;

    Handle<IOvelinView> OriginatedCell() const override { return {}; }
    Routine MakeReproductionMove(Socket, int, bool, bool) override { co_return; }
    Routine MakeLongMove(Socket, std::vector<Handle<rules::ICellViewBase>>) override { co_return; }
    Routine MoveThroughTeleport(Teleport, Teleport, Socket) override { co_return; }
    Routine TransformToEnemyCell(Socket, int) override { co_return; }
    Routine ExplodeByBomb(Handle<rules::IBombCellView>) override { co_return; }
    // The one routine here that takes time; the others finish at once and hold nobody up.
    Routine Appear(bool) override { WAIT(Seconds(0.5f)); }
    Routine HighlighMove() override { co_return; }
    void ApplyAppearPose() override {}
    void Sleep() override {}
    void WakeUp() override {}
    void PaintOn() override {}
    void PaintOff() override {}
    void TurnOffEmotion() override {}

private:
    void Note(std::string_view what) { _journal.Add(fmt::format("{} {}", _socketId, what)); }

    Journal& _journal;
    int _socketId;
};

class JournalViewFactory final : public rules::NullCellViewFactory {
public:
    explicit JournalViewFactory(Journal& journal) : _journal(journal) {}

    // Cells of both players get the same view, so an entry tells them apart by socket id alone.
    Handle<rules::IOvelinView> CreateBasicCellView(Socket socket, int /*playerId*/) override {
        // The cast to a reference throws std::bad_cast for a socket that is not a SocketView.
        const int socketId = dynamic_cast<board::SocketView&>(*socket).SocketId;
        // The cell goes into whichever world is current at the time of the call.
        SceneObject& cell = World::Current().GetScenes().CreateObject("Cell");
        return cell.AddComponent<JournalCellView>(_journal, socketId);
    }

private:
    Journal& _journal;
};

} // namespace ovelin::test
