#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Keeps every shared library that is loaded now until the process ends.
/// A driver that is unloaded strands its own tables, which the leak checker would report.
void KeepLibrariesLoaded();

} // namespace ovelin::engine
