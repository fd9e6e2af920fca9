/*
 * Runs the level editing components on the sockets of a real level and on one made from JSON.
 * Instead of a screen they draw into an overlay that records line ends and icon names, which the
 * tests then compare with the level's own data. Sockets are picked by their position in the list
 * that the fixture collects after loading.
 */
#include <gmock/gmock.h>

#include "board/board_world.h"
#include "board/editors/move_amplifier_start_socket.h"
#include "board/editors/nearby_socket_adder.h"
#include "board/editors/socket_with_teleport.h"
#include "board/sockets/socket_view.h"

namespace ovelin::test {
namespace {

using namespace board;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

struct RecordedOverlay final : IOverlay {
    void DrawLine(Vec3, Vec3 to, Color) override { LineEnds.push_back(to); }
    void DrawSphere(Vec3, float, Color) override { ++Spheres; }
    void DrawWireSphere(Vec3, float, Color) override {}
    void DrawIcon(Vec3, std::string_view name, Color) override { Icons.emplace_back(name); }

    std::vector<Vec3> LineEnds;
    std::vector<std::string> Icons;
    int Spheres = 0;
};

class EditorsTest : public testing::Test {
protected:
    EditorsTest() {
        world->GetScenes().Load("Assets/Levels/Pebbles");
        sockets = world->GetScenes().FindComponents<SocketView>();
    }

    BoardWorld world;
    std::vector<SocketView*> sockets;
    RecordedOverlay overlay;
};

TEST_F(EditorsTest, TheNeighbourFinderAgreesWithTheBoard) {
    for (SocketView* socket : sockets) {
        const std::vector<SocketView*> authored = socket->GetNearbySockets();
        // The authored neighbours were copied above and are now removed, so whatever the socket
        // has after drawing was found by the finder.
        socket->SetNearbySocketRange({});
        auto& finder = socket->Object().Parent()->AddComponent<NearbySocketAdder>();
        finder.DistanceToConnect = 0.3f;
        // The overlay keeps adding to its lists, so it is emptied for every socket before the
        // lines are counted.
        overlay.LineEnds.clear();
        finder.DrawSelectedOverlay(overlay);
        EXPECT_THAT(socket->GetNearbySockets(), UnorderedElementsAreArray(authored));
        EXPECT_EQ(overlay.LineEnds.size(), authored.size());
    }
}

TEST_F(EditorsTest, WithoutAnOutlineOnlyAnExplicitCallEmptiesTheNeighbours) {
    sockets[0]->AnchorPoints.clear();
    auto& finder = sockets[0]->Object().AddComponent<NearbySocketAdder>();
    // Drawing must leave the three authored neighbours alone when there is no outline to measure
    // from. The direct call below searches all the same, finds none and stores that.
    finder.DrawSelectedOverlay(overlay);
    EXPECT_EQ(sockets[0]->NearbySockets().size(), 3u);
    finder.SetNearbySockets();
    EXPECT_TRUE(sockets[0]->NearbySockets().empty());
}

TEST_F(EditorsTest, TeleportLinksStayWithinTheGroup) {
    using enum rules::TeleportGroup;
    for (const auto& [id, group] : {std::pair(1, Red), {2, Blue}, {3, Red}, {4, Red}})
        sockets[id]->Object().AddComponent<SocketWithTeleport>().Group = group;

    sockets[3]->Object().RequireComponent<IOverlayMarker>().DrawSelectedOverlay(overlay);
    // The lines end at every Red socket, including the selected one, and skip the Blue socket 2.
    EXPECT_THAT(overlay.LineEnds,
                ElementsAre(sockets[1]->Center(), sockets[3]->Center(), sockets[4]->Center()));
}

TEST_F(EditorsTest, MarkersShowWhatAFileSays) {
    SceneObject& socket = world.Make(R"({"components": {
        "SocketWithOvelin": {"PlayerName": "Enemy", "CellType": "Bad", "IsSleeping": true},
        "SocketToOccupy": {"CellType": "PuzzleGreen"}, "SocketWithBomb": {"MovesBeforeExplosion": 3}}})");
    for (auto* marker : socket.GetComponents<IOverlayMarker>()) marker->DrawOverlay(overlay);
    // The icons come in the order in which the JSON lists the components.
    EXPECT_THAT(overlay.Icons,
                ElementsAre("Enemy_Cell.png", "Puzzle_Green_Cell_Target.png", "Bomb.png"));
    EXPECT_EQ(socket.GetComponents<ISocketEditor>().size(), 3u);
    // All three components are socket editors, but one of them is not a cell editor.
    EXPECT_EQ(socket.GetComponents<ICellSocketEditor>().size(), 2u);
}

TEST_F(EditorsTest, AnAmplifierOwnsItsStartCell) {
    auto& start = sockets[0]->Object().AddComponent<MoveAmplifierStartSocket>();
    // Handles are used because they turn false once their object is destroyed, which a plain
    // reference could not tell. Adding the second cell destroys the first at once, without a step
    // in between.
    const Handle<SceneObject> first = world->GetScenes().CreateObject("First");
    const Handle<SceneObject> second = world->GetScenes().CreateObject("Second");
    start.AddStartCell(*first, Vec3(0));
    start.AddStartCell(*second, Vec3(0));
    EXPECT_FALSE(first);
    EXPECT_EQ(second->GetTransform().Position(), sockets[0]->Center());
    start.DestroyNow();
    EXPECT_FALSE(second);
}

} // namespace
} // namespace ovelin::test
