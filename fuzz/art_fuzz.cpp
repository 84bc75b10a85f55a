// Art files, whatever their bytes: a small art set of the stage, a font and a symbol
// file that draws one SVG picture, with the fuzzer's bytes in place of the symbol file (first
// byte even) or of the SVG file (odd). Loading refuses or accepts it, naming every fault; it
// never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/art/art_loader.h"

namespace {

// The loader looks at a font's first bytes only (the art checker opens it fully); the game's
// 750 kB font, copied into every set, would only slow the fuzzer down.
const std::string kFont = std::string("\0\1\0\0", 4) + std::string(16, 'x');

constexpr const char* kStage = R"({ "frameRate": 30, "width": 800, "height": 480,
  "font": "fonts/f.ttf", "files": ["shell/main.json"] })";

constexpr const char* kSymbols = R"({ "symbols": { "Main": {
  "frames": 2, "labels": { "a1": 1, "a2": 2 },
  "children": [ { "svg": "svg/a.svg", "x": 10, "y": 20, "name": "pic" },
                { "draw": [ { "rect": [0, 0, 40, 30], "fill": "#ff0000" } ], "name": "box" } ] } } })";

constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 48">
<rect x="2" y="2" width="60" height="44" rx="6" fill="#223344"/></svg>)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool svg = (data[0] & 1) != 0;
  vantor::art::ArtFileMap files = {
      {"stage.json", kStage},
      {"fonts/f.ttf", kFont},
      {"shell/main.json", svg ? std::string(kSymbols) : bytes},
      {"shell/svg/a.svg", svg ? bytes : std::string(kSvg)},
  };
  auto loaded = vantor::art::loadArt(std::move(files));
  if (!loaded.ok() && loaded.errors.empty()) __builtin_trap();  // refused without a word
  return 0;
}
