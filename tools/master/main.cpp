/*
 * Reads the address, the port and the limits from the command line, then serves requests on one
 * thread until SIGINT or SIGTERM arrives. The options write straight into `limits`, whose initial
 * values serve as the defaults shown in the help. The signal handler only raises a flag, and the
 * serving loop looks at it between rounds, so a stop lets the round in hand finish and the server
 * be destroyed normally.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "master/server/refusal_log.h"
#include "master/server/server.h"

namespace {

using namespace ovelin;

// A handler may interrupt the loop at any instant, and this is the type that the language lets it
// write to. `volatile` makes the loop read it anew each round.
volatile std::sig_atomic_t isStopping = 0;

void ServeUntilStopped(const std::string& addressText, std::uint16_t port,
                       const master::Limits& limits) {
    const auto address = IpAddress::Parse(addressText);
    if (!address)
        throw DataError(fmt::format("--bind: \"{}\" is not an IPv4 address", addressText));

    // The lambda captures nothing, which is what lets it become the plain function pointer that
    // `std::signal` takes.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopping = 1; });
    master::Server server({*address, port}, limits);
    LogInfo("Listening on {}", server.LocalEndpoint().ToString());

    using std::chrono::steady_clock;
    // A steady clock is not moved by changes to the system time. The server's books compare times
    // by subtraction and rely on `now` never going back.
    const auto start = steady_clock::now();
    master::RefusalLog refusals;
    while (!isStopping) {
        // The wait is bounded, so that a server without requests still comes round to the flag and
        // to `Serve`.
        server.WaitForRequest(std::chrono::seconds(1));
        const double now = std::chrono::duration<double>(steady_clock::now() - start).count();
        server.Serve(now);
        refusals.Update(server.Refused(), now);
    }
}

/// The most that any limit may be.
constexpr double Most = 1e9;

/// Lets through a number from `least`, or above it, to `Most`. Unlike the checks of the option
/// library it refuses "nan", which passes every comparison and would lift the limit.
CLI::Validator NumberFrom(double least, bool isLeastAllowed = true) {
    const std::string range = fmt::format("{}{} - {}]", isLeastAllowed ? '[' : '(', least, Most);
    // Captures by value, since the validator is called during the parse, long after this function
    // has returned.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double value = 0;
            // Each comparison says what must hold, and is false for "nan", so `isIn` is false too.
            // Written the other way, as a refusal when `value < least`, it would let "nan"
            // through. The upper bound also keeps out infinity.
            const bool isIn = CLI::detail::lexical_cast(text, value) &&
                              (isLeastAllowed ? value >= least : value > least) && value <= Most;
            return isIn ? "" : fmt::format("\"{}\" is not a number in {}", text, range);
        },
        "in " + range);
}

/// Adds the two options that shape one of the limits.
void AddRateOptions(CLI::App& options, const std::string& name, const std::string& what,
                    master::RateLimit& limit, double smallestBurst = 1) {
    // The rate must be above zero, as a bucket without one would never fill again once it was
    // emptied.
    options
        .add_option(fmt::format("--{}-per-second", name), limit.PerSecond,
                    fmt::format("{} in a second", what))
        ->check(NumberFrom(0, false))
        ->capture_default_str();
    options
        .add_option(fmt::format("--{}-burst", name), limit.Burst,
                    fmt::format("{} at once, after a quiet while", what))
        ->check(NumberFrom(smallestBurst))
        ->capture_default_str();
}

} // namespace

int main(int argc, char** argv) {
    std::string address = "0.0.0.0";
    std::uint16_t port = multiplayer::MasterServerPort;
    master::Limits limits;

    CLI::App options("Lets players of Ovelin find each other.", "ovelin-master");
    // The parser takes any text here. `ServeUntilStopped` is what checks it, so a bad address is
    // logged as an error and not reported as a usage error.
    options.add_option("--bind", address, "The IPv4 address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    options.add_option("--port", port, "The UDP port to listen on; 0 takes any free one")
        ->capture_default_str();
    AddRateOptions(options, "lists", "Host lists sent to one address", limits.Lists);
    AddRateOptions(options, "connections", "Connection requests answered for one address",
                   limits.Connections);
    // The burst may not be less than the largest answer, or even a full bucket could not pay for
    // one.
    AddRateOptions(options, "bytes", "Bytes sent to one address", limits.Bytes,
                   master::Server::MaxAnswerSize);
    options
        .add_option("--hosts-per-address", limits.HostsPerAddress,
                    "The hosts that one address may have registered at once")
        ->check(NumberFrom(1))
        ->capture_default_str();
    options
        .add_option("--addresses", limits.Addresses,
                    "The addresses remembered at most, and as many pairs of a host's address and "
                    "one that asks to join it; the one quiet the longest makes room")
        ->check(NumberFrom(1))
        ->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    try {
        ServeUntilStopped(address, port, limits);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log(LogLevel::Error, error.what());
        return EXIT_FAILURE;
    }
}
