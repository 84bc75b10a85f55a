#pragma once
// A lifetime token. Whatever attaches handlers, label scripts, timers or tweens hands its Owner
// to the runtime; once the owner is dropped none of them runs again. This is how a level object
// that the player has left stops touching the stage, without every caller cancelling by hand.
#include <memory>

namespace vantor {

using OwnerRef = std::weak_ptr<const void>;

class Owner {
 public:
  Owner() : token_(std::make_shared<char>(0)) {}
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  Owner(Owner&&) = default;
  Owner& operator=(Owner&&) = default;

  OwnerRef ref() const { return token_; }
  // Identity for "same handler attached twice"; stable while the owner lives.
  const void* id() const { return token_.get(); }
  bool alive() const { return token_ != nullptr; }
  // Everything registered under this owner goes quiet at once.
  void drop() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

inline bool isAlive(const OwnerRef& ref) {
  return !ref.expired();
}

}  // namespace vantor
