#pragma once
// Network information read from the system by polling: the loop calls poll() often, the system
// is looked at at most once a second, and subscribers hear of it when the list of interfaces or
// their active flags changed.
#include <functional>
#include <vector>

#include "platform/services/handlers.h"
#include "platform/services/network.h"

namespace vantor {

class PollingNetwork : public Network {
 public:
  using Reader = std::function<std::vector<NetworkInterfaceInfo>()>;
  static constexpr long long kPollPeriodMs = 1000;

  // Reads the interfaces once at once, so the first answer does not wait for a poll.
  explicit PollingNetwork(Reader reader);

  bool supported() const override { return true; }
  std::vector<NetworkInterfaceInfo> interfaces() const override { return last_; }
  void onChange(const Owner& owner, std::function<void()> handler) override {
    change_.set(owner, std::move(handler));
  }
  void removeOnChange(const Owner& owner) override { change_.remove(owner); }
  void poll(long long nowMs) override;

 private:
  Reader reader_;
  std::vector<NetworkInterfaceInfo> last_;
  long long lastPollMs_ = 0;
  bool polled_ = false;
  OwnerHandlers<> change_;
};

}  // namespace vantor
