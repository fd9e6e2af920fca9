#pragma once

#include <span>
#include <string>

#include "board/sockets/socket_view.h"
#include "levels/authoring/design/pebbles.h"
#include "match/match_root.h"

namespace ovelin::levels {

// Scene files laid out for people: a line for each player and recorded move, two for each socket.

/// A level of the sketch's sockets alone, with no neighbours and nothing in them.
std::string BareSceneText(int chapter, const Sketch& sketch, std::span<const Pebble> pebbles);

/// The finished level, with one view for each pebble.
std::string SceneText(int chapter, const match::MatchRoot& level, std::span<const Pebble> pebbles,
                      std::span<board::SocketView* const> views);

} // namespace ovelin::levels
