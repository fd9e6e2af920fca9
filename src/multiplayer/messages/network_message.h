#pragma once

#include <functional>
#include <string>

#include "engine/assets/json_codecs.h"
#include "foundation/serialization/nested_field_list.h"
#include "foundation/serialization/typed_object.h"

namespace ovelin::multiplayer {

enum class NetworkMessageType {
    /// Carries one of the kinds of `rules::GameAction`.
    GameAction = 0,
    /// Nobody sends this.
    SelectLevelInRoom = 1,
    /// These two carry nothing; each gives the sender's vote, or takes it back.
    ProposeRematchAfterGameOver = 2,
    ProposeSelectLevelAfterGameOver = 3,
    /// Carries a `LobbyStateData`.
    LobbyStateChanged = 4,
    /// Carries the sender's `SelfPlayer`.
    ClientConnected = 5,
    /// Carries a `VoteOutcome`, and counts only from the host.
    VoteCompleted = 6,
};

EnumNames NamesOf(NetworkMessageType type);

/// The envelope of all that games tell each other.
struct NetworkMessage {
    foundation::TypedObject Data;
    NetworkMessageType Type{};

    void Fields(FieldList& fields) { fields.Add("Type", Type); }
    void NestedFields(foundation::NestedFieldList& fields) { fields.Add(Data); }
};

/// Where a complete vote leads.
struct VoteOutcome {
    /// Empty for the lobby.
    std::string LevelName;

    void Fields(FieldList& fields) { fields.Add("LevelName", LevelName); }
};

/// Sends to every other peer, reliably and in order. Throws unless the `Peer` is active.
struct SendNetworkMessage
    : std::function<void(NetworkMessageType, const foundation::TypedObject&)> {
    using function::function;
};

} // namespace ovelin::multiplayer
