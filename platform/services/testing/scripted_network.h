#pragma once
// Network information that the test sets; the change event fires when the test says so.
#include <vector>

#include "platform/services/handlers.h"
#include "platform/services/network.h"

namespace vantor {

class ScriptedNetwork final : public Network {
 public:
  // Starts supported, with one active interface "wlan0".
  ScriptedNetwork() : interfaces_{{"wlan0", true}} {}

  bool supported() const override { return supported_; }
  std::vector<NetworkInterfaceInfo> interfaces() const override { return interfaces_; }
  void onChange(const Owner& owner, std::function<void()> handler) override {
    change_.set(owner, std::move(handler));
  }
  void removeOnChange(const Owner& owner) override { change_.remove(owner); }
  void poll(long long) override {}

  // ---- set by the test; none of these fires the change event by itself
  void setSupported(bool supported) { supported_ = supported; }
  void setInterfaces(std::vector<NetworkInterfaceInfo> list) { interfaces_ = std::move(list); }
  // One interface "wlan0", active or not.
  void setOnline(bool online) { interfaces_ = {{"wlan0", online}}; }
  void fireChange() { change_.fire(); }
  bool hasSubscribers() { return !change_.empty(); }

 private:
  bool supported_ = true;
  std::vector<NetworkInterfaceInfo> interfaces_;
  OwnerHandlers<> change_;
};

}  // namespace vantor
