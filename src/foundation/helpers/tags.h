#pragma once

#include <string_view>

/// The tags by which scene objects are found.
namespace ovelin::foundation::Tags {

inline constexpr std::string_view StaticBackground = "StaticBackground";
inline constexpr std::string_view MenuCamera = "MenuCamera";

} // namespace ovelin::foundation::Tags
