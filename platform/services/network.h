#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/owner.h"

namespace vantor {

struct NetworkInterfaceInfo {
  std::string name;
  bool active = false;
};

// Network information: whether it is offered, the interfaces with an active flag, and a change
// event. Subscriptions are keyed by owner: subscribing twice leaves one subscription.
class Network {
 public:
  virtual ~Network() = default;
  virtual bool supported() const = 0;
  virtual std::vector<NetworkInterfaceInfo> interfaces() const = 0;
  virtual void onChange(const Owner& owner, std::function<void()> handler) = 0;
  virtual void removeOnChange(const Owner& owner) = 0;
  // Called by the loop; the desktop build looks at the system at most once a second.
  virtual void poll(long long nowMs) = 0;
};

}  // namespace vantor
