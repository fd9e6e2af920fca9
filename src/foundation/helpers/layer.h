#pragma once

/// The render layers that cameras tell apart.
namespace ovelin::foundation::Layer {

inline constexpr int Cell = 9;
inline constexpr int Decorations = 10;
inline constexpr int StaticBgRenderer = 17;

} // namespace ovelin::foundation::Layer
