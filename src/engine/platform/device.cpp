#include "engine/platform/device.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <random>

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace ovelin::engine {
namespace {

/// The first line of the first of the files that has one.
std::string FirstLineOf(std::initializer_list<const char*> files) {
    for (const char* file : files) {
        std::string line;
        std::getline(std::ifstream(file), line);
        line = line.substr(0, line.find('\0'));
        if (!line.empty()) return line;
    }
    return {};
}

/// The machine's own identifier is confidential, so only a digest of it, too short to give it away,
/// is handed out. `std::seed_seq` mixes in the same way everywhere.
std::string DeriveIdentifier(std::string_view application) {
    const std::string machine = FirstLineOf({"/etc/machine-id", "/var/lib/dbus/machine-id"});
    if (machine.empty()) return std::string(Device::NotAvailable);

    const std::string source = fmt::format("{}:{}", application, machine);
    std::array<std::uint32_t, 2> digest{};
    std::seed_seq(source.begin(), source.end()).generate(digest.begin(), digest.end());
    return fmt::format("{:08x}{:08x}", digest[0], digest[1]);
}

/// SDL would look at `LANG` first, which each of the others overrides.
SystemLanguage PreferredLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale != '\0') return LanguageOfLocale(locale);
    }
    return SystemLanguage::Unknown;
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isConnected = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (isConnected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

} // namespace

Device Device::Detect(std::string_view application) {
    Device device;
    device.UniqueIdentifier = DeriveIdentifier(application);
    if (utsname system{}; uname(&system) == 0) {
        device.Name = system.nodename;
        device.Model = fmt::format("{} {}", system.sysname, system.machine);
    }
    const std::string product =
        FirstLineOf({"/sys/class/dmi/id/product_name", "/sys/firmware/devicetree/base/model"});
    if (!product.empty()) device.Model = product;
    device.Language = PreferredLanguage();
    device.IsInternetReachable = HasNetwork;
    return device;
}

} // namespace ovelin::engine
