#pragma once

#include <string_view>

namespace ovelin::multiplayer {

/// The longest beginning of a UTF-8 text that has at most `maxLength` 16-bit units and splits no
/// character.
std::string_view CutToLength(std::string_view text, int maxLength);

namespace Validate {

/// Throws `std::invalid_argument` for a text of more than `maxLenght` 16-bit units, and for an
/// empty one unless `canBeNull`.
void ArgumentLength(std::string_view argumentName, std::string_view value, int maxLenght,
                    bool canBeNull);

} // namespace Validate
} // namespace ovelin::multiplayer
