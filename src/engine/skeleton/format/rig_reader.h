#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/rig_data.h"

namespace ovelin::engine {

/// Reads and checks a whole rig, and loads its sprites. Throws a `DataError` that names the file
/// and the place of the first mistake.
std::shared_ptr<RigData> ReadRig(Assets& assets, const std::string& name);

} // namespace ovelin::engine
