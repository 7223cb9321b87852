/*
 * Walks the system's list of network interfaces and reports a link as soon as one with an IPv4 or
 * IPv6 address is running and is not loopback.
 */
#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Engine {

bool HasNetworkLink() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool linked = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        linked |= (family == AF_INET || family == AF_INET6) &&
                  (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return linked;
}

}  // namespace Engine
