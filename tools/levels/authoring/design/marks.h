#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "levels/authoring/variants/prototype_builder.h"

namespace ovelin::levels {

// The letters by which a sketch says what a socket begins with; docs/levels.md lists them.

/// One builder for each mark in `text`, such as "Ep" or "*1-3". Throws `DataError`.
std::vector<PrototypeBuilder> ReadMarks(std::string_view text);

/// The marks of the editors on a socket view's object; empty when there are none.
std::string WriteMarks(const SceneObject& socket);

/// Reads "3" or "2-5". Throws `DataError`.
IntRange ReadRange(std::string_view text);
/// Throws `DataError`.
int ReadNumber(std::string_view text);

} // namespace ovelin::levels
