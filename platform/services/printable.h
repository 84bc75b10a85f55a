#pragma once
// Outside text (a refused address, a refused store name) as it may appear in a warning: short,
// on one line, and without characters that move the terminal.
#include <string>
#include <string_view>

namespace vantor {

inline std::string printable(std::string_view text, std::size_t limit = 200) {
  std::string shown(text.substr(0, limit));
  for (char& c : shown) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = '?';
  }
  return text.size() > shown.size() ? shown + "..." : shown;
}

}  // namespace vantor
