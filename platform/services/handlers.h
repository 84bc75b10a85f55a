#pragma once
// Subscriptions keyed by owner, shared by the lifecycle, network and advert services: one
// handler per owner (subscribing again replaces it), and a dropped owner's handler never runs.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/owner.h"

namespace vantor {

template <typename... Args>
class OwnerHandlers {
 public:
  using Handler = std::function<void(Args...)>;

  void set(const Owner& owner, Handler handler) {
    forgetDropped();
    for (auto& e : entries_) {
      if (e.ownerId == owner.id()) {
        e.handler = std::move(handler);
        e.serial = nextSerial_++;
        return;
      }
    }
    entries_.push_back(Entry{owner.id(), owner.ref(), std::move(handler), nextSerial_++});
  }

  void remove(const Owner& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.ownerId == owner.id(); });
  }

  // Runs every live handler in subscription order. A handler removed or replaced by an earlier
  // one during the same event does not run.
  void fire(Args... args) {
    forgetDropped();
    const auto snapshot = entries_;
    for (const auto& e : snapshot) {
      if (isAlive(e.owner) && stillSubscribed(e)) e.handler(args...);
    }
  }

  bool empty() {
    forgetDropped();
    return entries_.empty();
  }

 private:
  struct Entry {
    const void* ownerId;
    OwnerRef owner;
    Handler handler;
    std::uint64_t serial;
  };

  bool stillSubscribed(const Entry& e) const {
    for (const auto& live : entries_)
      if (live.serial == e.serial) return true;
    return false;
  }
  void forgetDropped() {
    std::erase_if(entries_, [](const Entry& e) { return !isAlive(e.owner); });
  }

  std::vector<Entry> entries_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace vantor
