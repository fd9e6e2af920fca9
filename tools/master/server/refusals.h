#pragma once

#include <cstddef>
#include <string>

namespace ovelin::master {

/// Counts of what the server refused or dropped.
struct Refusals {
    /// Lists and connections asked for beyond an address's rate.
    std::size_t Lists = 0;
    std::size_t Connections = 0;
    /// A host id of somebody else's, no room left, or an address that holds its most.
    std::size_t Registrations = 0;
    /// Not sent, as their address had had its share of bytes, or an introduction to a host, as the
    /// asker had had its part of the host's.
    std::size_t Answers = 0;
    /// Requests that could not be read, or whose names or addresses are out of bounds.
    std::size_t Damaged = 0;

    bool IsNone() const { return *this == Refusals{}; }
    /// As a line of the log.
    std::string ToString() const;
    Refusals operator-(const Refusals& earlier) const;
    bool operator==(const Refusals&) const = default;
};

} // namespace ovelin::master
