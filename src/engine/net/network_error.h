#pragma once

#include <stdexcept>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// A port could not be opened, or a name could not be looked up.
class NetworkError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace ovelin::engine
