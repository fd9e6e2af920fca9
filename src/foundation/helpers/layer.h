#pragma once

/// The render layers that cameras tell apart.
namespace ovelin::foundation::Layer {

/// What the menu camera draws, and the match camera does not.
inline constexpr int Interface = 5;
inline constexpr int Cell = 9;
inline constexpr int Decorations = 10;
inline constexpr int StaticBgRenderer = 17;

} // namespace ovelin::foundation::Layer
