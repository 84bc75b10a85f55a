#pragma once
// Warnings for the player and the maintainer: a damaged file, a missing asset, a bad label.
// They go to standard error; they never change what the game does.
#include <cstdio>
#include <string_view>

namespace vantor::log {

inline void warn(std::string_view message) {
  std::fprintf(stderr, "vantor: warning: %.*s\n", static_cast<int>(message.size()), message.data());
}

inline void info(std::string_view message) {
  std::fprintf(stderr, "vantor: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace vantor::log
