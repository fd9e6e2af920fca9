#pragma once

#include <filesystem>

namespace ovelin::test {

/// The folder that holds the project's `Assets`, `src` and `tests`.
std::filesystem::path ProjectRoot();

} // namespace ovelin::test
