#pragma once
// The desktop's network interfaces: those that are up and running count as active; the
// loopback interface is left out, as a phone has none that the player could be offline on.
#include <vector>

#include "platform/services/polling_network.h"

namespace vantor {

std::vector<NetworkInterfaceInfo> readSystemInterfaces();

class DesktopNetwork final : public PollingNetwork {
 public:
  DesktopNetwork() : PollingNetwork(readSystemInterfaces) {}
};

}  // namespace vantor
