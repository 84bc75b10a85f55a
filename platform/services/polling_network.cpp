#include "platform/services/polling_network.h"

#include <algorithm>
#include <tuple>

namespace vantor {

namespace {

// The system may list interfaces in any order; a change is a change of the set.
std::vector<NetworkInterfaceInfo> sorted(std::vector<NetworkInterfaceInfo> list) {
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return std::tie(a.name, a.active) < std::tie(b.name, b.active);
  });
  return list;
}

bool same(const std::vector<NetworkInterfaceInfo>& a, const std::vector<NetworkInterfaceInfo>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.name == y.name && x.active == y.active;
  });
}

}  // namespace

PollingNetwork::PollingNetwork(Reader reader) : reader_(std::move(reader)) {
  last_ = sorted(reader_());
}

void PollingNetwork::poll(long long nowMs) {
  // A clock that went back (a new session) polls at once rather than waiting for it to return.
  if (polled_ && nowMs >= lastPollMs_ && nowMs - lastPollMs_ < kPollPeriodMs) return;
  polled_ = true;
  lastPollMs_ = nowMs;
  auto current = sorted(reader_());
  if (same(current, last_)) return;
  last_ = std::move(current);
  change_.fire();
}

}  // namespace vantor
