/*
 * Runs testsprite2 on a sprite made for the occasion and turns its printed rate into figures that
 * can be set beside ours. runTestsprite writes a bitmap of the wanted side, starts the program on
 * it, waits for the rate text or the time limit, and parses what was printed. The caller passes
 * the program's path, which findTestsprite can supply. Failures come back as an empty optional,
 * without a message.
 */
#include "bench/runtime/sprite_reference.h"

#include <SDL.h>
#include <glob.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/runtime/child_process.h"
#include "platform/backends/sdl/render/sdl_handles.h"

namespace vantor::bench {
namespace {

// A square sprite of one colour; its top-left pixel is the colour testsprite2 makes transparent,
// so the sprite has an alpha channel and is blended like our pictures.
std::optional<std::string> writeSprite(int side) {
  sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24));
  if (!s) return std::nullopt;
  SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 200, 120, 40));
  const SDL_Rect corner{0, 0, 1, 1};
  // Painted after the full fill, which would otherwise cover the corner again.
  SDL_FillRect(s.get(), &corner, SDL_MapRGB(s->format, 255, 0, 255));
  const auto path = std::filesystem::temp_directory_path() /
                    ("vantor-bench-sprite-" + std::to_string(side) + ".bmp");
  if (SDL_SaveBMP(s.get(), path.c_str()) != 0) return std::nullopt;
  return path.string();
}

}  // namespace

std::optional<std::string> findTestsprite() {
  const char* places[] = {"/usr/libexec/installed-tests/SDL2/testsprite2",
                          "/usr/lib/*/installed-tests/SDL2/testsprite2"};
  // The star stands for the folder named after the machine's architecture, such as
  // x86_64-linux-gnu. The first place with a match wins.
  for (const char* pattern : places) {
    glob_t found{};
    if (glob(pattern, 0, nullptr, &found) == 0 && found.gl_pathc > 0) {
      // Copied out before globfree releases the list it stands in.
      std::string path = found.gl_pathv[0];
      globfree(&found);
      return path;
    }
    globfree(&found);
  }
  return std::nullopt;
}

std::optional<SpriteRun> runTestsprite(const std::string& program, const std::string& renderer,
                                       const std::string& videoDriver, int sprites, int spriteSide,
                                       int width, int height, double seconds) {
  const auto sprite = writeSprite(spriteSide);
  if (!sprite) return std::nullopt;
  const std::string geometry = std::to_string(width) + "x" + std::to_string(height);
  const auto started = std::chrono::steady_clock::now();
  const auto run = runChild(
      {program, "--renderer", renderer, "--geometry", geometry, "--blend", "blend",
       std::to_string(sprites), *sprite},
      {{"SDL_VIDEODRIVER", videoDriver}},
      std::chrono::milliseconds(static_cast<long>(seconds * 1000)),
      // It reports its rate every five seconds, and not when it is stopped.
      [](const std::string& out) { return out.find("frames per second") != std::string::npos; });
  // The file is needed only while the program runs; removing it before the check below means a
  // failed run leaves none behind.
  std::filesystem::remove(*sprite);
  if (!run) return std::nullopt;
  // It reports its rate when it stops: "INFO: 1234.56 frames per second".
  double fps = 0;
  // Goes through all the reports and keeps the last: 900.00 followed by 1000.50 gives 1000.5. Text
  // that does not start its line with "INFO:" and a number is passed over.
  std::size_t at = 0;
  for (;;) {
    const std::size_t found = run->output.find("frames per second", at);
    if (found == std::string::npos) break;
    const std::size_t lineStart = run->output.rfind('\n', found);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    const std::string line = run->output.substr(from, found - from);
    double value = 0;
    if (std::sscanf(line.c_str(), "INFO: %lf", &value) == 1) fps = value;
    at = found + 1;
  }
  if (fps <= 0) return std::nullopt;
  // Rate times wall time estimates the frames drawn: 4000 ms of processor time at 500 frames per
  // second over 6 s is 3000 frames, or 1.333 ms each. The wall time runs from before the spawn, so
  // it includes the program's start.
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return SpriteRun{fps, sprites, spriteSide, run->cpuMs / (fps * wallSeconds)};
}

}  // namespace vantor::bench
