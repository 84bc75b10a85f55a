#pragma once
// A list numbered from 1, as the level tables count hotspots, items, flags and windows. The
// stored form of a level keeps an empty text at position 0; in memory there is no such filler.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace vantor {

template <typename T>
class Numbered {
 public:
  Numbered() = default;
  explicit Numbered(int count, const T& fill = T{})
      : values_(static_cast<std::size_t>(count > 0 ? count : 0), fill) {}
  Numbered(std::initializer_list<T> values) : values_(values) {}
  explicit Numbered(std::vector<T> values) : values_(std::move(values)) {}

  int count() const { return static_cast<int>(values_.size()); }
  bool has(int n) const { return n >= 1 && n <= count(); }

  // n from 1 to count(); callers check has(n) for numbers that come from outside.
  T& operator[](int n) { return values_[static_cast<std::size_t>(n - 1)]; }
  const T& operator[](int n) const { return values_[static_cast<std::size_t>(n - 1)]; }

  const std::vector<T>& values() const { return values_; }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

  bool operator==(const Numbered&) const = default;

 private:
  std::vector<T> values_;
};

}  // namespace vantor
