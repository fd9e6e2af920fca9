#include <chrono>
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "master/server/server.h"

namespace {

using namespace ovelin;

volatile std::sig_atomic_t isStopping = 0;

void ServeUntilStopped(const std::string& addressText, std::uint16_t port) {
    const auto address = IpAddress::Parse(addressText);
    if (!address)
        throw DataError(fmt::format("--bind: \"{}\" is not an IPv4 address", addressText));

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopping = 1; });
    master::Server server({*address, port});
    LogInfo("Listening on {}", server.LocalEndpoint().ToString());

    using std::chrono::steady_clock;
    const auto start = steady_clock::now();
    while (!isStopping) {
        server.WaitForRequest(std::chrono::seconds(1));
        server.Serve(std::chrono::duration<double>(steady_clock::now() - start).count());
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string address = "0.0.0.0";
    std::uint16_t port = multiplayer::MasterServerPort;

    CLI::App options("Lets players of Ovelin find each other.", "ovelin-master");
    options.add_option("--bind", address, "The IPv4 address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    options.add_option("--port", port, "The UDP port to listen on; 0 takes any free one")
        ->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    try {
        ServeUntilStopped(address, port);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log(LogLevel::Error, error.what());
        return EXIT_FAILURE;
    }
}
