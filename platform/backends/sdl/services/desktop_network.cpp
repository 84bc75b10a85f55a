/*
 * Asks the operating system for its address list and folds it into one entry per interface name,
 * sorted by name. An empty result also stands for a failed query.
 */
#include "platform/backends/sdl/services/desktop_network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <map>
#include <memory>

#include "platform/core/log.h"

namespace vantor {

std::vector<NetworkInterfaceInfo> readSystemInterfaces() {
  ifaddrs* raw = nullptr;
  if (::getifaddrs(&raw) != 0) {
    log::warn("the network interfaces cannot be listed; the game counts as offline");
    return {};
  }
  const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> list(raw, &::freeifaddrs);
  // One entry per address: an interface appears once for each of its addresses.
  std::map<std::string, bool> active;
  for (const ifaddrs* entry = list.get(); entry; entry = entry->ifa_next) {
    if (!entry->ifa_name || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    const bool running = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    // An interface with an IPv4 and an IPv6 address comes up twice; the OR keeps it active once
    // either entry was running, and a name's first lookup starts at false.
    active[entry->ifa_name] = active[entry->ifa_name] || running;
  }
  std::vector<NetworkInterfaceInfo> interfaces;
  for (const auto& [name, on] : active) interfaces.push_back({name, on});
  return interfaces;
}

}  // namespace vantor
