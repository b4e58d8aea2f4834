/*
 * Tells whether the machine is connected and lists its IPv4 addresses, both by walking the
 * system's interfaces. The reachability check tries the cheap answers first, the switch and then
 * the setting, and walks the interfaces only when its kept answer is a second old.
 */
#include "platform/desktop/desktop_network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <memory>

#include "platform/services.h"

namespace platform::desktop {
namespace {

/// Calls `visit` with each address of each interface that is up.
template <class Visit>
void ForEachAddress(Visit visit) {
    ifaddrs* first = nullptr;
    // On failure nothing is visited, which reads as not connected and as no addresses.
    if (getifaddrs(&first) != 0) return;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface without an address has a null pointer here.
        if (each->ifa_addr && (each->ifa_flags & IFF_RUNNING)) visit(*each->ifa_addr, each->ifa_flags & IFF_LOOPBACK);
    }
}

bool IsOnThisMachine(const std::string& host) {
    return host.find("//127.") != std::string::npos || host.find("//localhost") != std::string::npos;
}

bool IsConnected() {
    // Loopback counts as a connection only if one of the hosts is on this machine, as with
    // "//localhost".
    const bool loopbackWillDo = IsOnThisMachine(analyticsHost()) || IsOnThisMachine(configHost());
    bool connected = false;
    ForEachAddress([&](const sockaddr& address, bool loopback) {
        connected |= (address.sa_family == AF_INET || address.sa_family == AF_INET6) && (!loopback || loopbackWillDo);
    });
    return connected;
}

}  // namespace

Reachability DesktopNetwork::reachability() const {
    if (!_on) return Reachability::NotReachable;
    if (!_followInterfaces) return Reachability::LocalArea;
    const std::scoped_lock lock(_mutex);
    // The absolute difference matters when the clock is set back: an hour back gives -3600
    // seconds, which would otherwise keep the old answer for that hour.
    if (const auto now = engine::Calendar::Now(); abs(now - _checked) >= std::chrono::seconds(1)) {
        _checked = now;
        _connected = IsConnected();
    }
    return _connected ? Reachability::LocalArea : Reachability::NotReachable;
}

std::vector<std::string> DesktopNetwork::LocalAddresses() const {
    std::vector<std::string> addresses;
    ForEachAddress([&](const sockaddr& address, bool /*loopback*/) {
        if (address.sa_family != AF_INET) return;
        std::array<char, INET_ADDRSTRLEN> text{};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text.data(), text.size());
        addresses.emplace_back(text.data());
    });
    return addresses;
}

}  // namespace platform::desktop
