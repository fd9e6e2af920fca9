#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "foundation/serialization/typed_json.h"
#include "multiplayer/lobby/self_player.h"
#include "multiplayer/messages/network_message_receiver.h"
#include "multiplayer/messages/wire_types.h"
#include "support/test_world.h"

namespace ovelin::test {

namespace {

using namespace multiplayer;
using namespace rules;
using foundation::TypedObject;
using testing::ElementsAre;

class Messages : public testing::Test {
protected:
    Messages() { RegisterWireTypes(); }

    static std::string TextOf(NetworkMessageType type, const TypedObject& data = {}) {
        return foundation::SerializeToJson(NetworkMessage{data, type});
    }

    TestWorld _world;
    std::shared_ptr<NetworkMessageReceiver> _receiver = std::make_shared<NetworkMessageReceiver>();
};

TEST_F(Messages, CarryAMoveInTheAgreedForm) {
    EXPECT_EQ(TextOf(NetworkMessageType::GameAction, ToPayload(MoveAction(3, 7))),
              R"({"TypeName":"Assets.Code.Multiplayer.NetworkMessage","Data":"{\"Type\":0}",)"
              R"("NonPrimitiveFieldsData":["{\"TypeName\":\"Assets.Code.Engine.GamePlay.Actions.)"
              R"(MoveAction\",\"Data\":\"{\\\"_sourceSocketId\\\":3,\\\"_targetSocketId\\\":7}\",)"
              R"(\"NonPrimitiveFieldsData\":[]}"]})");
}

TEST_F(Messages, CarryEveryKindOfActionWhole) {
    const auto echo = [](const GameAction& action) {
        const std::string text = TextOf(NetworkMessageType::GameAction, ToPayload(action));
        return ActionOfPayload(foundation::DeserializeFromJson<NetworkMessage>(text)->Data);
    };
    const UseAbilityFromInventoryAction use(1, 5, BlockSocketAction(5, true, 4));
    const MoveThroughTeleportAction passage(1, 2, 3, 4, true);
    for (const GameAction& action : std::vector<GameAction>{
             ReproductAction(1, 2), MoveAction(1, 2), passage, SpawnBombAction(5, true, 3), use}) {
        EXPECT_EQ(echo(action), action) << action.TypeName();
    }
    // Equality passes over these.
    EXPECT_EQ(echo(passage).Reproduct(), true);
    EXPECT_EQ(echo(use).As<UseAbilityFromInventoryAction>()->WrappedAction(), use.WrappedAction());
}

TEST_F(Messages, ReachTheOneHandlerOfTheirType) {
    constexpr auto type = NetworkMessageType::ClientConnected;
    std::vector<std::string> heard;
    const auto handler = [&](const std::string& senderId,
                             const std::shared_ptr<ConnectedPlayer>& player) {
        heard.push_back(senderId + ":" + (player ? player->Name : "nobody"));
    };
    const DisposablePtr registration =
        _receiver->RegisterMessageHandler<ConnectedPlayer>(type, handler);
    EXPECT_THROW(
        static_cast<void>(_receiver->RegisterMessageHandler<ConnectedPlayer>(type, handler)),
        std::invalid_argument);

    _receiver->OnMessageRecieved(
        "a", TextOf(type, std::make_shared<SelfPlayer>(SelfPlayer{{.Name = "Ann"}})));
    _receiver->OnMessageRecieved("b", TextOf(type));
    EXPECT_THROW(_receiver->OnMessageRecieved("c", TextOf(type, ToPayload(MoveAction()))),
                 InvalidCastError);
    EXPECT_THROW(_receiver->OnMessageRecieved("d", TextOf(NetworkMessageType::SelectLevelInRoom)),
                 std::out_of_range);
    EXPECT_THROW(_receiver->OnMessageRecieved("e", ""), DataError);
    registration->Dispose();
    EXPECT_THROW(_receiver->OnMessageRecieved("f", TextOf(type)), std::out_of_range);
    EXPECT_THAT(heard, ElementsAre("a:Ann", "b:nobody"));
}

TEST_F(Messages, AreHeldForALateHandlerUpToALimit) {
    constexpr auto type = NetworkMessageType::ProposeRematchAfterGameOver;
    const DisposablePtr hold = _receiver->Hold(type);
    std::vector<std::string> sent;
    while (sent.size() < NetworkMessageReceiver::MaxHeld) {
        _receiver->OnMessageRecieved(sent.emplace_back(std::to_string(sent.size())), TextOf(type));
    }
    EXPECT_THROW(_receiver->OnMessageRecieved("one more", TextOf(type)), std::out_of_range);

    std::vector<std::string> heard;
    _receiver
        ->RegisterMessageHandler(type,
                                 [&](const std::string& senderId) { heard.push_back(senderId); })
        ->Dispose();
    EXPECT_EQ(heard, sent);
}

} // namespace

} // namespace ovelin::test
