#pragma once
// A handler name built from a hotspot's number while compiling: nameWithNumber<"Z_", 3,
// "_CLIP_CLICK"> is "Z_3_CLIP_CLICK". Its letters live in static storage, so a constant puzzle
// table can hold it as a string_view.
#include <array>
#include <cstddef>
#include <string_view>

namespace vantor {

// A string literal as a template argument.
template <std::size_t N>
struct NameText {
  char text[N]{};
  constexpr NameText(const char (&literal)[N]) {  // NOLINT: implicit, to take a literal
    for (std::size_t i = 0; i < N; ++i) text[i] = literal[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

namespace name_with_number_detail {

constexpr std::size_t digits(int number) {
  std::size_t count = 1;
  for (; number >= 10; number /= 10) ++count;
  return count;
}

template <NameText Prefix, int Number, NameText Suffix>
struct Letters {
  static_assert(Number >= 0, "hotspot numbers count from 0 up");
  static constexpr std::size_t size = Prefix.view().size() + digits(Number) + Suffix.view().size();
  static constexpr std::array<char, size> text = [] {
    std::array<char, size> out{};
    std::size_t at = 0;
    for (char c : Prefix.view()) out[at++] = c;
    at += digits(Number);
    for (int n = Number, back = 1; back <= static_cast<int>(digits(Number)); ++back, n /= 10)
      out[at - static_cast<std::size_t>(back)] = static_cast<char>('0' + n % 10);
    for (char c : Suffix.view()) out[at++] = c;
    return out;
  }();
};

}  // namespace name_with_number_detail

template <NameText Prefix, int Number, NameText Suffix = "">
inline constexpr std::string_view nameWithNumber{
    name_with_number_detail::Letters<Prefix, Number, Suffix>::text.data(),
    name_with_number_detail::Letters<Prefix, Number, Suffix>::size};

}  // namespace vantor
