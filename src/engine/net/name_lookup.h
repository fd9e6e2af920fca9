#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/core/routines/routine.h"
#include "engine/net/endpoint.h"

namespace ovelin::engine {

/// Finds the first IPv4 address of a name, on a thread of its own. Nothing here blocks, not even
/// dropping a lookup that is under way. Copies share one lookup.
class NameLookup {
public:
    /// Starts at once. An address in numbers needs no thread and is done already.
    explicit NameLookup(const std::string& name);

    bool IsDone() const;
    /// Ends when the lookup is done, whatever its outcome.
    Routine WaitHandle() const;

    /// Throws a `NetworkError` when the lookup failed, and `InvalidOperationError` before it is
    /// done.
    IpAddress Address() const;

private:
    std::string _name;
    std::shared_future<std::optional<IpAddress>> _address;
};

} // namespace ovelin::engine
