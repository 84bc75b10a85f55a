#pragma once
// The calls a scripted service received, by operation name, in order.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class CallLog {
 public:
  void add(std::string call) { calls_.push_back(std::move(call)); }
  const std::vector<std::string>& all() const { return calls_; }
  int count(std::string_view call) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
  }
  void clear() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

}  // namespace vantor
