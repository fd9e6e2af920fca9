#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Outside input (an asset, a save, a message) is missing or damaged. The message names it.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An object was asked for something that its state does not allow.
class InvalidOperationError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// An object is not of the class that the caller needs.
class InvalidCastError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An argument lies outside the values that are defined for it.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeError(std::string_view parameter);
};

/// The message of a caught exception of any type.
std::string Describe(const std::exception_ptr& error);

} // namespace ovelin::engine
