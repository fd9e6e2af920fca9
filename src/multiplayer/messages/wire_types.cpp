/*
 * Converts game actions to payloads and back, and registers by name the classes that travel in
 * messages. ToPayload copies the concrete action out of its variant, and ActionOfPayload tries
 * each kind until the payload's class fits. The use of an ability contains another action, so it
 * travels through AbilityUseForm, which applies the same two steps to the inner one.
 */
#include "multiplayer/messages/wire_types.h"

#include <optional>
#include <variant>

#include "engine/core/error.h"
#include "foundation/serialization/static_serializers_factory.h"
#include "multiplayer/lobby/lobby_state_data.h"
#include "multiplayer/lobby/self_player.h"
#include "multiplayer/messages/network_message.h"

namespace ovelin::multiplayer {

namespace {

using namespace rules;
using foundation::TypedObject;

// Is generic, so the payload is made with the concrete class of the visited action and not with
// the variant around it.
constexpr auto CopyToPayload = []<class Action>(const Action& action) {
    return TypedObject(std::make_shared<Action>(action));
};

// The second parameter carries no data: it lets the compiler deduce the list of kinds from the
// variant. The optional spares Result a default constructor.
template <class Result, class... Actions>
Result ReadOneOf(const TypedObject& payload,
                 std::type_identity<std::variant<Actions...>> /*kinds*/) {
    std::optional<Result> result;
    const auto take = [&result](const auto& action) {
        if (action) result = Result(*action);
    };
    (take(payload.As<Actions>()), ...);
    if (!result) throw InvalidCastError("The payload is no action");
    return *result;
}

/// The use of an ability, with the wrapped action in an envelope of its own.
struct AbilityUseForm {
    // Supplies only the slot and the target when Build runs; the inner action comes from
    // `Wrapped`.
    UseAbilityFromInventoryAction Use;
    TypedObject Wrapped;

    // For a use that wraps a SpawnBombAction, `Wrapped` holds a copy of that SpawnBombAction as a
    // payload, and Build later finds it again among the kinds of AbilityAction.
    static AbilityUseForm Of(const UseAbilityFromInventoryAction& use) {
        return {use, std::visit(CopyToPayload, use.WrappedAction())};
    }

    std::shared_ptr<UseAbilityFromInventoryAction> Build() const {
        return std::make_shared<UseAbilityFromInventoryAction>(
            Use.SlotId(), Use.TargetSocketId(),
            ReadOneOf<AbilityAction>(Wrapped, std::type_identity<AbilityAction>()));
    }

    // Writes the fields of the use directly among those of the form, while the inner action goes
    // in as a nested object.
    void Fields(FieldList& fields) { Use.Fields(fields); }
    void NestedFields(foundation::NestedFieldList& fields) { fields.Add(Wrapped); }
};

} // namespace

void RegisterWireTypes() {
    // Registers with the factory that is current at the time of the call, so that one must already
    // be in place.
    auto& types = foundation::StaticSerializersFactory::Current();
    types.Register<NetworkMessage>("Assets.Code.Multiplayer.NetworkMessage");
    types.Register<VoteOutcome>("Assets.Code.Multiplayer.VoteOutcome");
    types.Register<LobbyStateData>("Assets.Code.Multiplayer.Players.LobbyStateData");
    // Two classes share this name, so the name alone does not tell which of them is meant.
    types.Register<SelfPlayer, ConnectedPlayer>("Assets.Code.Multiplayer.Players.SelfPlayer");

    const std::string gamePlay = "Assets.Code.Engine.GamePlay.";
    // Each kind of action has a name of its own; a kind added to the variants needs one too before
    // it can travel.
    types.Register<MoveAction>(gamePlay + "Actions.MoveAction");
    types.Register<ReproductAction>(gamePlay + "Actions.ReproductAction");
    types.Register<MoveThroughTeleportAction>(gamePlay +
                                              "Abilities.Teleport.MoveThroughTeleportAction");
    types.Register<SpawnBombAction>(gamePlay + "Abilities.Bomb.SpawnBombAction");
    types.Register<BlockSocketAction>(gamePlay + "Abilities.SocketBlock.BlockSocketAction");
    types.RegisterThrough<UseAbilityFromInventoryAction, AbilityUseForm>(
        gamePlay + "Abilities.Inventory.UseAbilityFromInventoryAction");
}

TypedObject ToPayload(const GameAction& action) {
    return action.Visit(CopyToPayload);
}

GameAction ActionOfPayload(const TypedObject& payload) {
    return ReadOneOf<GameAction>(payload, std::type_identity<GameAction::Kinds>());
}

} // namespace ovelin::multiplayer
