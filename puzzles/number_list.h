#pragma once
// A short list of small numbers as the level tables write them: the partner positions of a tile,
// the items a close-up lays out. Fixed capacity, so the tables stay compile-time constants.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace vantor {

class NumberList {
 public:
  static constexpr std::size_t kCapacity = 8;

  constexpr NumberList() = default;
  // More than kCapacity entries do not compile in a constant table: the copy runs off the end.
  constexpr NumberList(std::initializer_list<int> values) {
    for (int v : values) items_.at(size_++) = v;
  }

  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const int* begin() const { return items_.data(); }
  constexpr const int* end() const { return items_.data() + size_; }
  constexpr bool contains(int value) const { return std::find(begin(), end(), value) != end(); }
  std::vector<int> toVector() const { return {begin(), end()}; }

 private:
  std::array<int, kCapacity> items_{};
  std::size_t size_ = 0;
};

}  // namespace vantor
