#pragma once

#include <string_view>

#include "engine/core/namespace.h"

namespace ovelin::engine {
class Scenes;
}

namespace ovelin::match {

class MatchRoot;

/// Checks that the loaded scenes hold one level that can be played, and gives its data.
/// Throws a `DataError` that begins with `levelPath` and says what is wrong.
MatchRoot& CheckLevel(const Scenes& scenes, std::string_view levelPath);

} // namespace ovelin::match
