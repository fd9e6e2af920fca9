/*
 * Resolves a name into a shared future that the main thread can check in each frame. Numeric
 * addresses fill it at once, others from a detached thread. That thread owns its copy of the name
 * and the promise, so it never touches the `NameLookup`, which may be gone by then.
 */
#include "engine/net/name_lookup.h"

#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/net/enet_support.h"
#include "engine/net/network_error.h"

namespace ovelin::engine {
namespace {

std::optional<IpAddress> LookUp(const std::string& name) {
    ENetAddress address{};
    if (enet_address_set_host(&address, name.c_str()) != 0) return std::nullopt;
    return detail::FromEnet(address).Address;
}

Routine WaitUntilDone(NameLookup lookup) {
    while (!lookup.IsDone()) WAIT(NextFrame());
}

} // namespace

NameLookup::NameLookup(const std::string& name) : _name(name) {
    std::promise<std::optional<IpAddress>> result;
    _address = result.get_future();
    if (const auto address = IpAddress::Parse(name)) {
        result.set_value(address);
        return;
    }
    // Detached, because a lookup cannot be interrupted and joining it would freeze the picture.
    std::thread([name, result = std::move(result)]() mutable {
        // A failed lookup also sets a value, an empty one, so waiting ends either way.
        result.set_value(LookUp(name));
    }).detach();
}

bool NameLookup::IsDone() const {
    // A wait of zero seconds only asks for the state.
    return _address.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Routine NameLookup::WaitHandle() const {
    return WaitUntilDone(*this);
}

IpAddress NameLookup::Address() const {
    if (!IsDone()) throw InvalidOperationError("The name lookup is not done yet");
    // A shared future can be read repeatedly, so later calls give the same answer.
    if (const auto address = _address.get()) return *address;
    throw NetworkError(fmt::format("Cannot find the address of \"{}\"", _name));
}

} // namespace ovelin::engine
