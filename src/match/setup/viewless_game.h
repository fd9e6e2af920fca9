#pragma once

#include "rules/game/game_setup.h"

namespace ovelin::match {

class MatchRoot;

/// The loaded level as a game without views, ready for its first move. It plays without delay,
/// leaves the scene as it is and may outlive it.
rules::GameSetup CreateViewlessGame(const MatchRoot& level);

} // namespace ovelin::match
