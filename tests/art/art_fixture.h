#pragma once
// Small art sets held in memory: a stage with a font and the files a test adds.
#include <string>

#include "platform/art/art_loader.h"

namespace vantor::art::testing {

// A font file only needs the right first bytes for the loader.
inline std::string fakeFont() {
  return std::string("\0\1\0\0", 4) + std::string(16, 'x');
}

inline ArtFileMap artSet(std::string symbolsJson, std::string file = "shell/main.json") {
  return {
      {"stage.json",
       R"({ "frameRate": 30, "width": 800, "height": 480, "font": "fonts/f.ttf",
            "files": [")" +
           file + R"("] })"},
      {"fonts/f.ttf", fakeFont()},
      {std::move(file), std::move(symbolsJson)},
  };
}

inline bool anyContains(const std::vector<std::string>& messages, std::string_view part) {
  for (const auto& m : messages)
    if (m.find(part) != std::string::npos) return true;
  return false;
}

inline std::string joined(const std::vector<std::string>& messages) {
  std::string out;
  for (const auto& m : messages) out += m + "\n";
  return out;
}

}  // namespace vantor::art::testing
