#pragma once

#include "engine/assets/json_codecs.h"

namespace ovelin::multiplayer {

enum class MultiplayerScopeType { Any = 0, Public = 1, Private = 2 };

inline EnumNames NamesOf(MultiplayerScopeType /*type*/) {
    using enum MultiplayerScopeType;
    return {{Any, "Any"}, {Public, "Public"}, {Private, "Private"}};
}

/// How the players of the main menu's lobby found each other.
struct MultiplayerScope {
    MultiplayerScopeType Value = MultiplayerScopeType::Any;
};

} // namespace ovelin::multiplayer
