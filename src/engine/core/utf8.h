#pragma once

#include <string>
#include <string_view>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Every byte that is no part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

} // namespace ovelin::engine
