/*
 * Pairs each message type with its name as text.
 */
#include "multiplayer/messages/network_message.h"

namespace ovelin::multiplayer {

// The argument only selects this overload, so its value is ignored; a new type needs its own entry
// in the list.
EnumNames NamesOf(NetworkMessageType /*type*/) {
    using enum NetworkMessageType;
    return {{GameAction, "GameAction"},
            {SelectLevelInRoom, "SelectLevelInRoom"},
            {ProposeRematchAfterGameOver, "ProposeRematchAfterGameOver"},
            {ProposeSelectLevelAfterGameOver, "ProposeSelectLevelAfterGameOver"},
            {LobbyStateChanged, "LobbyStateChanged"},
            {ClientConnected, "ClientConnected"},
            {VoteCompleted, "VoteCompleted"}};
}

} // namespace ovelin::multiplayer
