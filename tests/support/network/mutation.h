#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace ovelin::test {

/// One of the samples with a few bytes changed, added or cut off; now and then pure noise.
std::string Mutation(const std::vector<std::string>& samples, Random& random);

} // namespace ovelin::test
